#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine

// A one-shot entrance, run each time the component is enabled: AnimationObject hides, comes back after
// Delay, optionally moves to a target, shakes once the move is done and drops a short-lived sparkle.
class AnimateObjects : public engine::Component {
public:
    static constexpr int kShakeVibrato = 10;
    static constexpr double kShakeRandomness = 90.0;
    static constexpr double kEffectLifetime = 2.0;

    // Set in the scene.
    engine::Ref<engine::GameObject> AnimationObject;
    float Delay = 0.0f;
    bool UseForMove = false;
    float MoveDuration = 0.0f;
    engine::Ref<engine::Transform> TargetPosToMove;
    bool UseForScaleAnimation = false;
    float AnimationDuration = 0.5f;
    bool UseShakePosition = false;
    float positionStrength = 0.2f;
    bool UseShakeRotation = false;
    float rotationStrength = 30.0f;
    bool UseShakeScale = false;
    float scaleStrength = 0.1f;
    bool UseEffects = false;
    float DelayForEffect = 0.0f;
    std::vector<std::shared_ptr<const engine::Template>> Effects;
    float ScaleValueMultiply = 1.0f;
    engine::Ref<engine::Transform> EffectTargetPos;

protected:
    void OnEnable() override;

private:
    engine::Routine Animate();
    void Shake(engine::Transform* target) const;
    void PlayEffect();
};
