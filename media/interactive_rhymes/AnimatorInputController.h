#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

// Makes a rhyme's animator characters react to taps: while enabled it listens to the app-wide tap list;
// a tap on a collider of the "RhymeLayer" layer sets the trigger "Action" on that character's animator
// (its own, else its parent's) a tenth of a second later.
class AnimatorInputController : public engine::Component {
public:
    static constexpr const char* kLayerName = "RhymeLayer";
    static constexpr const char* kTrigger = "Action";
    static constexpr double kTriggerDelay = 0.1;

    engine::Ref<engine::Animator> anim;

    void OnClick(engine::Vector2 screenPosition);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
