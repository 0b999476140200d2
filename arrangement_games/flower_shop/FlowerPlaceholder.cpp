/*
 * Shows the first child whose name equals the item's and keeps it in curActiveObj; without a match
 * nothing changes.
 */
#include "arrangement_games/flower_shop/FlowerPlaceholder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void FlowerPlaceholder::OnItemPlaced(const std::string& itemName) {
    for (engine::Transform* child : GetTransform()->Children()) {
        if (child->GetGameObject()->Name() != itemName) continue;
        curActiveObj = child->GetGameObject();
        curActiveObj->SetActive(true);
        return;
    }
}
