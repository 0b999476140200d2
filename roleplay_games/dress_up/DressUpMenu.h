#pragma once

#include "roleplay_games/dress_up/DressUpTable.h"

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
class KDMenuController;

// Builds the dress-up's clothes menu on a canvas of its own above the kid: the category buttons (locked ones
// greyed) and the panel of the open category's clothes, which the child drags onto the kid.
class DressUpMenu {
public:
    struct Built {
        engine::Canvas* canvas = nullptr;
        KDMenuController* menu = nullptr;
        com::Merrowin::BakeryArrangement::SubMenuController* subMenu = nullptr;
    };

    // Above the scene canvas, below the overlay; the result lowers it behind the popup.
    static constexpr int kSortingOrder = DressUpTable::kProfile.restoredSortingOrder;

    static Built Build(engine::Transform* parent, const DressUpTable::Layout& layout,
                       com::Merrowin::InventoryMapper::InventoryLoader* inventory);
};
