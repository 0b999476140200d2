/*
 * Shows the choice named like the placed item; with no match, all of them stay hidden.
 */
#include "roleplay_games/dress_up/KDPlaceHolder.h"

#include "engine/core/GameObject.h"

void KDPlaceHolder::OnItemPlaced(const std::string& itemName) {
    for (const auto& item : subItemList) {
        if (item) item->SetActive(false);
    }
    for (const auto& item : subItemList) {
        if (item && item->Name() == itemName) item->SetActive(true);
    }
}
