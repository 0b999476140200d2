#include "arrangement_games/bakery/TutorialManager.h"

#include "activity_framework/game_menus/CommonLockableController.h"
#include "engine/core/GameObject.h"

void TutorialManager::OnItemPlaced(const std::string& categoryName, engine::GameObject* /*target*/) {
    if (auto* menu = engine::GameObject::FindObjectOfType<CommonLockableController>()) menu->OnItemUsed(categoryName);
}
