#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

// The tutorial hand of the sorting games: from `currentTransform` to `targetTransform` again and again.
class CanvasHelper : public engine::Component {
public:
    engine::Ref<engine::Transform> targetTransform;
    engine::Ref<engine::Transform> currentTransform;
    engine::Vector3 offset{};
    bool shouldApplyOffset = false;

    // With shouldMove the hand moves from its start to its target in loops of kSeconds; without, it jumps
    // to its start (plus the offset).
    void ShowHelper(bool shouldMove);
    static constexpr double kSeconds = 2.0;
};
