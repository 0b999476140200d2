#pragma once

#include "arrangement_games/birthday_party/BirthdayPartyTable.h"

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
class BirthdayPartyMenuController;

// Builds the party's menu on a canvas of its own above the party: the row of category buttons (locked
// ones greyed) and the sub-menu panel of the open category, whose buttons the child drags onto the party.
class BirthdayPartyMenu {
public:
    struct Built {
        engine::Canvas* canvas = nullptr;
        BirthdayPartyMenuController* menu = nullptr;
        com::Merrowin::BakeryArrangement::SubMenuController* subMenu = nullptr;
    };

    // Above the scene canvas, below the overlay.
    static constexpr int kSortingOrder = 60;

    static Built Build(engine::Transform* parent, const BirthdayPartyTable::Layout& layout,
                       com::Merrowin::InventoryMapper::InventoryLoader* inventory);
};
