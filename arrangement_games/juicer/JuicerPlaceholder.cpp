/*
 * Shows the child of a drop target that bears the placed garnish's name; all are hidden first, so
 * an unmatched name leaves none showing.
 */
#include "arrangement_games/juicer/JuicerPlaceholder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void JuicerPlaceholder::OnItemPlaced(const std::string& itemName) {
    for (engine::Transform* child : GetTransform()->Children()) child->GetGameObject()->SetActive(false);
    for (engine::Transform* child : GetTransform()->Children()) {
        if (child->GetGameObject()->Name() == itemName) child->GetGameObject()->SetActive(true);
    }
}
