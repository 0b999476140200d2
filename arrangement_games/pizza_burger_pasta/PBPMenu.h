#pragma once

#include "arrangement_games/pizza_burger_pasta/PBPTable.h"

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
class PBPMenuController;

// Builds the cook's menu on a canvas of its own above the dish: the row of category buttons (locked
// ones greyed) and the sub-menu panel of the open category, whose buttons the child drags onto the dish.
class PBPMenu {
public:
    struct Built {
        engine::Canvas* canvas = nullptr;
        PBPMenuController* menu = nullptr;
        com::Merrowin::BakeryArrangement::SubMenuController* subMenu = nullptr;
    };

    // Above the scene canvas, below the overlay.
    static constexpr int kSortingOrder = PBPTable::kProfile.playCanvasOrder;

    static Built Build(engine::Transform* parent, const PBPTable::Layout& layout,
                       com::Merrowin::InventoryMapper::InventoryLoader* inventory);
};
