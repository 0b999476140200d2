#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// The bowl's contents: an ingredient counted into the bowl shows its picture in the bowl, when the bowl
// has one of its name.
class OnItemAdded : public engine::Component {
public:
    static inline engine::Ref<OnItemAdded> Instance;

    // Set in the scene: one picture per ingredient, named like the ingredient; unset, the children.
    std::vector<engine::Ref<engine::GameObject>> ingredientsInBowl;
    // The shelf of ingredients, hidden once the bowl is full.
    engine::Ref<engine::GameObject> ShowCaseParent;
    engine::Ref<engine::GameObject> CurrentItem;

    void OnItemPlaced(const std::string& ingredientName);

protected:
    void Start() override { Instance = this; }
};
