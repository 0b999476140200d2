#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/ValueTweenComponent.h"
#include "foundation/singletons/FabloBehaviourSingleton.h"
#include "ui/transitions/TweenPositionAdvanced.h"

namespace engine {
class GameObject;
}

// The hand-pointer tutorial of a game scene; its instance may be absent. On its first frame it decides
// whether the tutorial is on: when the child asked for it, else off once the game was finished (a
// preference named after the scene exists), else on. The hand glides along a path or pulses in place.
class TutorialController : public FabloBehaviourSingleton<TutorialController> {
public:
    using ScaleTween = engine::ValueTweenComponent<engine::Vector3>;

    static constexpr double kPointerShowDelay = 0.5;

    // Set in the scene: the glide (its timing and looping too) and the tap pulse, both on the hand.
    engine::Ref<TweenPositionAdvanced> posTween;
    engine::Ref<ScaleTween> scaleTween;
    // Set in the scene: the hand.
    engine::Ref<engine::GameObject> pointer;
    bool isTutorialOn = false;
    // The current path.
    engine::Ref<engine::Transform> _from;
    engine::Ref<engine::Transform> _to;
    bool isToggling = false;
    bool isMoving = false;

    bool IsTutorialOn() const { return isTutorialOn; }
    bool IsToggling() const { return isToggling; }
    bool IsMoving() const { return isMoving; }

    void EnableTutorial();
    void SetTutorialOff();
    // While the tutorial is on, shows the hand half a second later or hides it on the next update; each
    // request replaces the one still waiting. While it is off the hand is hidden at once.
    void TogglePointer(bool show);
    virtual void CheckTutorial();
    // A path that changes while the hand glides keeps the glide going toward the new end.
    virtual void SetPath(engine::Transform* from, engine::Transform* to);
    virtual void ToggleScale(const engine::Vector3& position, bool enabled);

protected:
    void OnEnable() override;
    void Start() override;

private:
    void StartMoving();
    void SetPointerActive(bool active);
};
