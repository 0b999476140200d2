#pragma once

#include "arrangement_games/icecream_maker/IcecreamTable.h"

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
class IcecreamLockableController;

// Builds the ice-cream maker's menu on a canvas of its own above the treat: the row of category buttons
// (locked ones greyed) and the sub-menu panel of the open category, whose buttons the child drags onto the
// treat.
class IcecreamMenu {
public:
    struct Built {
        engine::Canvas* canvas = nullptr;
        IcecreamLockableController* menu = nullptr;
        com::Merrowin::BakeryArrangement::SubMenuController* subMenu = nullptr;
    };

    static constexpr int kLongestCategory = 5;
    // Above the scene canvas, below the overlay.
    static constexpr int kSortingOrder = 60;

    static Built Build(engine::Transform* parent, const IcecreamTable::Layout& layout,
                       com::Merrowin::InventoryMapper::InventoryLoader* inventory);
};
