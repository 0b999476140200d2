#pragma once

#include <memory>
#include <vector>

#include "arrangement_games/icecream_maker/IcecreamTable.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace com::Merrowin::InventoryMapper {
class InventoryMapper;
}

// Builds the three treats of the ice-cream maker: the cone, the lolly and the cup drawn back to front with
// their empty drop spots, the clips of their toppings, sauces and fruits on "Toppings", per treat the
// menu's inventory and the pictures shown once an item landed, and the treat's display for the result
// (its parts front to back).
class IcecreamTreats {
public:
    struct Treat {
        engine::GameObject* group = nullptr;
        // Every drop spot of the treat, for the sub-menu.
        std::vector<engine::Ref<engine::GameObject>> targets;
        std::shared_ptr<com::Merrowin::InventoryMapper::InventoryMapper> menu;
        std::shared_ptr<com::Merrowin::InventoryMapper::InventoryMapper> placed;
        engine::GameObject* display = nullptr;
    };

    // The treat's group under `holder`, whose units are the layout's treat units; its display under
    // `displayParent`.
    static Treat Build(int treat, engine::Transform* holder, const IcecreamTable::Layout& layout,
                       engine::Transform* displayParent);
};
