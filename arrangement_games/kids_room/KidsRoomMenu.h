#pragma once

#include "arrangement_games/kids_room/KidsRoomTable.h"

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
class KidsRoomMenuController;

// Builds the kids room's menu on a canvas of its own above the room: the row of category buttons (locked
// ones greyed) and the sub-menu panel of the open category, whose buttons the child drags into the room.
class KidsRoomMenu {
public:
    struct Built {
        engine::Canvas* canvas = nullptr;
        KidsRoomMenuController* menu = nullptr;
        com::Merrowin::BakeryArrangement::SubMenuController* subMenu = nullptr;
    };

    // Above the scene canvas, below the overlay.
    static constexpr int kSortingOrder = 60;

    static Built Build(engine::Transform* parent, const KidsRoomTable::Layout& layout,
                       com::Merrowin::InventoryMapper::InventoryLoader* inventory);
};
