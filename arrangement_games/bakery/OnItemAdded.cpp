/*
 * Shows the bowl picture whose name equals the ingredient's, taking the first match and doing
 * nothing when there is none.
 */
#include "arrangement_games/bakery/OnItemAdded.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void OnItemAdded::OnItemPlaced(const std::string& ingredientName) {
    engine::GameObject* found = nullptr;
    for (const auto& picture : ingredientsInBowl) {
        if (picture && picture->Name() == ingredientName) {
            found = picture.Get();
            break;
        }
    }
    // Children are searched only when no list was set; a filled list without the name does not
    // fall back to them.
    if (!found && ingredientsInBowl.empty()) {
        if (engine::Transform* child = GetTransform()->Find(ingredientName)) found = child->GetGameObject();
    }
    if (!found) return;
    CurrentItem = found;
    found->SetActive(true);
}
