#pragma once

#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The clips a treat plays when a sauce, a topping or a fruit lands on it: each play switches its
// animator on and starts the state named like the clip; a missing animator plays nothing. The animators
// rest switched off (when the treat starts and on DisableAllAnimator) once all of the treat's are set.
class TreatAnimations : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Animator> Topping;
    engine::Ref<engine::Animator> Sauce;
    engine::Ref<engine::Animator> Fruit;

    void DisableAllAnimator();

protected:
    void Start() override { DisableAllAnimator(); }
    // Whether every animator this treat needs is set; the lolly has no fruit.
    virtual bool AllSet() const;
    static void Play(engine::Animator* animator, std::string_view clip);
};
