#pragma once

#include <memory>
#include <vector>

#include "arrangement_games/birthday_party/BirthdayPartyTable.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace com::Merrowin::InventoryMapper {
class InventoryMapper;
}

// Builds the three parties: the backdrop (carried on to the screen's edges), the props, the empty spots
// of the table, the cake, the wall banner with its wordings and the present, the scene animations, the
// closing decoration the reveal grows in, and per party the menu's inventory and the placed pictures.
class BirthdayPartyParties {
public:
    struct Party {
        engine::GameObject* group = nullptr;
        // Every drop target of the party, for the sub-menu.
        std::vector<engine::Ref<engine::GameObject>> targets;
        engine::GameObject* closing = nullptr;
        std::shared_ptr<com::Merrowin::InventoryMapper::InventoryMapper> menu;
        std::shared_ptr<com::Merrowin::InventoryMapper::InventoryMapper> placed;
    };

    static Party Build(int party, engine::Transform* parent, const BirthdayPartyTable::Layout& layout);
};
