#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

// When it starts, its object jumps once onto targetPosition (world position).
class JumpAndMoveToTarget : public engine::Component {
public:
    engine::Ref<engine::Transform> targetPosition;
    float jumpHeight = 400.0f;
    float jumpDuration = 1.5f;

protected:
    void Start() override;
};
