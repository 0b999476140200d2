#include "arrangement_games/bakery/OnItemAdded.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void OnItemAdded::OnItemPlaced(const std::string& ingredientName) {
    if (engine::Transform* content = GetTransform()->Find(ingredientName)) content->GetGameObject()->SetActive(true);
}
