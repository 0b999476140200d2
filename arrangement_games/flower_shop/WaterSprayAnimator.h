#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

// The spray of the watering close-up: it shows itself, sprays over a copy of the flower for a while and
// then goes with its particles and the copy.
class WaterSprayAnimator : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Transform> _flowerTransform;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    double _animDuration = 2.0;
    engine::Ref<engine::GameObject> _flowerObj;

    // `flower` may be none: the spray alone.
    void Animate(const engine::GameObject* flower);
    void StopAnimation();
};
