/*
 * Runs the entrance as one coroutine whose steps are separated by waits. OnEnable checks the
 * object and starts Animate, which hides it, shows it again, and leads on to Shake and PlayEffect.
 * The waits add up: with Delay 1, MoveDuration 2 and DelayForEffect 0.5, the object shows at 1 s,
 * shakes at 3 s and the effect comes at 3.5 s, or at 1.5 s when UseForScaleAnimation is off.
 */
#include "ui/scenery/AnimateObjects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/scene/Template.h"
#include "engine/tween/TransformTweens.h"

void AnimateObjects::OnEnable() {
    if (!AnimationObject) {
        engine::Log::Error("AnimateObjects on '" + Name() + "' has no object to animate");
        return;
    }
    StartCoroutine(Animate());
}

engine::Routine AnimateObjects::Animate() {
    // A handle, not the object: it may be destroyed while the routine waits.
    const engine::Ref<engine::GameObject> animated = AnimationObject;
    animated->SetActive(false);
    co_await engine::Wait::Seconds(Delay);
    if (!animated) co_return;
    animated->SetActive(true);
    if (UseForMove && TargetPosToMove) {
        // The tween is only started here; the routine goes on at once, and the wait below is what
        // lets the move finish before the shake.
        engine::TransformTweens::Move(animated->GetTransform(), TargetPosToMove->Position(), MoveDuration);
    }
    if (UseForScaleAnimation) {
        // MoveDuration is waited out even when no move was started, so it also delays a shake on
        // its own.
        co_await engine::Wait::Seconds(MoveDuration);
        if (animated) Shake(animated->GetTransform());
    }
    if (UseEffects) {
        co_await engine::Wait::Seconds(DelayForEffect);
        PlayEffect();
    }
}

void AnimateObjects::Shake(engine::Transform* target) const {
    // Only the first shake that is switched on plays.
    if (UseShakePosition) {
        engine::TransformTweens::ShakePosition(target, AnimationDuration, engine::Vector3::One() * positionStrength,
                                               kShakeVibrato, kShakeRandomness, true);
    } else if (UseShakeRotation) {
        engine::TransformTweens::ShakeRotation(target, AnimationDuration, engine::Vector3::One() * rotationStrength,
                                               kShakeVibrato, kShakeRandomness, true);
    } else if (UseShakeScale) {
        engine::TransformTweens::ShakeScale(target, AnimationDuration, scaleStrength, kShakeVibrato, kShakeRandomness,
                                            true);
    }
}

void AnimateObjects::PlayEffect() {
    if (Effects.empty()) return;
    // The size itself is passed as the upper bound, so this relies on the integer Range leaving
    // that end out: three effects give index 0, 1 or 2.
    const auto& effect = Effects[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(Effects.size())))];
    if (!effect) return;
    engine::GameObject* copy = engine::Instantiate(effect, GetTransform());
    if (!copy) return;
    // Without a target the copy stays where instantiating it under this object puts it.
    if (EffectTargetPos) copy->GetTransform()->SetPosition(EffectTargetPos->Position());
    copy->GetTransform()->SetLocalScale(engine::Vector3::One() * ScaleValueMultiply);
    engine::Object::Destroy(copy, kEffectLifetime);
}
