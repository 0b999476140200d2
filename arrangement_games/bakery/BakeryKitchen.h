#pragma once

#include <vector>

#include "activity_framework/state_machine/State.h"
#include "arrangement_games/bakery/BakeryTable.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Builds one bake's kitchen for the making phase: the shelf of ingredients, the mixing bowl with its
// contents, the whisk, the tray and its pours, the oven and the finished bake, and the recipe's steps on
// them in playing order.
class BakeryKitchen {
public:
    struct Built {
        engine::GameObject* root = nullptr;
        std::vector<engine::Ref<com::Merrowin::Core::State>> recipe;
        std::vector<engine::Ref<engine::GameObject>> ingredients;
        engine::GameObject* oven = nullptr;
    };

    static Built Build(int bake, engine::Transform* parent, const BakeryTable::Layout& layout);
};
