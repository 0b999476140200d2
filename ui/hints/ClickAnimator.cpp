/*
 * Plays scale tweens on the component's own transform. The bounce ends at the absolute scale 1, so
 * a click that interrupts another still finishes at full size.
 */
#include "ui/hints/ClickAnimator.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

void ClickAnimator::OnClicked() {
    engine::Transform* t = GetTransform();
    engine::TweenManager& tweens = engine::TweenManager::Current();
    // Removes the bounce of an earlier click, which is found here because each sequence is given
    // the transform as its target.
    tweens.KillTarget(t, false);
    tweens.CreateSequence()
        .Append(engine::TransformTweens::Scale(t, kPressedScale, kPressSeconds))
        .Append(engine::TransformTweens::Scale(t, 1.0f, kPressSeconds))
        .SetTarget(t);
}

void ClickAnimator::ToggleObject(bool show) {
    engine::TransformTweens::Scale(GetTransform(), show ? 1.0f : 0.0f, kToggleSeconds);
}
