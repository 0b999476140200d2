#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace com::Merrowin::InventoryMapper {
class InventoryMapper;
}

// Builds the cook's three dishes: the pizza on its board, the burger with its flying top bun, the pasta
// on its plate, each with the empty layers the ingredients land on, their clips and the steam; and per
// dish the menu's inventory and the pictures shown once an ingredient has landed. A dish's root counts in
// world units (its art child in canvas units), so its copy sits under the result's anchor the same way.
class PBPDishes {
public:
    struct Dish {
        engine::GameObject* root = nullptr;
        // Every layer of the dish, for the sub-menu.
        std::vector<engine::Ref<engine::GameObject>> targets;
        engine::GameObject* smoke = nullptr;
        std::shared_ptr<com::Merrowin::InventoryMapper::InventoryMapper> menu;
        std::shared_ptr<com::Merrowin::InventoryMapper::InventoryMapper> placed;
    };

    static constexpr int kMenuIconPixels = 96;

    static Dish Build(int dish, engine::Transform* parent);
    // A looping puff of steam drawn in the canvas, hidden until shown.
    static engine::GameObject* Steam(const char* name, engine::Transform* parent, float x, float y);
};
