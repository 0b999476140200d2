#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "roleplay_games/kids_salon/KidsSaloonTable.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Builds the salon's kids: hair, face and hand from the art kit, the dirt and the tagged spots the tools
// rub, the drop target of the face mask and the styling targets.
class KidsSaloonKids {
public:
    struct Kid {
        engine::GameObject* root = nullptr;
        engine::GameObject* bubbles = nullptr;
        std::vector<engine::Ref<engine::GameObject>> cleaningTargets;
        std::vector<engine::Ref<engine::GameObject>> stylingTargets;
    };
    static constexpr float kSpotSize = 120;

    static Kid Build(int kid, engine::Transform* parent, const KidsSaloonTable::Layout& layout);
};
