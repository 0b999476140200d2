#pragma once

#include "arrangement_games/flower_shop/FlowerShopTable.h"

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
class CommonLockableController;

// Builds the flower shop's menu on a canvas of its own above the shop: the row of category buttons (locked
// ones greyed, opened one by one as they are used) and the sub-menu panel of the open category, whose
// buttons the child drags onto the pots.
class FlowerShopMenu {
public:
    struct Built {
        engine::Canvas* canvas = nullptr;
        CommonLockableController* menu = nullptr;
        com::Merrowin::BakeryArrangement::SubMenuController* subMenu = nullptr;
        // The layer the menu's panels lie on.
        engine::Transform* layer = nullptr;
    };

    // Above the scene canvas, below the overlay.
    static constexpr int kSortingOrder = 60;

    static Built Build(engine::Transform* parent, const FlowerShopTable::Layout& layout,
                       com::Merrowin::InventoryMapper::InventoryLoader* inventory);
};
