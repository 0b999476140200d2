#pragma once

#include "arrangement_games/bakery/BakeryTable.h"

namespace engine {
class Canvas;
class Transform;
}  // namespace engine
namespace com::Merrowin::InventoryMapper {
class InventoryLoader;
}
namespace com::Merrowin::BakeryArrangement {
class SubMenuController;
}
class BakeryMenuController;

// Builds the bakery's decoration menu on a canvas of its own above the bake: the row of category buttons
// (locked ones greyed) and the panel of the open category's decorations, which the child drags onto the bake.
class BakeryMenu {
public:
    struct Built {
        engine::Canvas* canvas = nullptr;
        BakeryMenuController* menu = nullptr;
        com::Merrowin::BakeryArrangement::SubMenuController* subMenu = nullptr;
    };

    // Above the scene canvas, below the overlay.
    static constexpr int kSortingOrder = 60;

    static Built Build(engine::Transform* parent, const BakeryTable::Layout& layout,
                       com::Merrowin::InventoryMapper::InventoryLoader* inventory);
};
