#pragma once

#include <memory>
#include <vector>

#include "arrangement_games/kids_room/KidsRoomTable.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace com::Merrowin::InventoryMapper {
class InventoryMapper;
}

// Builds the three rooms of the kids room: the wall and floor (carried on to the screen's edges), the
// windows with their curtains, the empty spots of the furniture with their animations, and per room the
// menu's inventory and the pictures shown once an item has landed.
class KidsRoomRooms {
public:
    struct Room {
        engine::GameObject* group = nullptr;
        // Every drop target of the room, for the sub-menu.
        std::vector<engine::Ref<engine::GameObject>> targets;
        std::shared_ptr<com::Merrowin::InventoryMapper::InventoryMapper> menu;
        std::shared_ptr<com::Merrowin::InventoryMapper::InventoryMapper> placed;
    };

    static Room Build(int room, engine::Transform* parent, const KidsRoomTable::Layout& layout);
};
