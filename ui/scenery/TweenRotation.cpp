/*
 * Blends Euler angles between two stored ends, which can also be captured from or applied to the
 * transform.
 */
#include "ui/scenery/TweenRotation.h"

#include "engine/core/Transform.h"

void TweenRotation::SetStartToCurrentValue() { from = GetTransform()->LocalEulerAngles(); }
void TweenRotation::SetEndToCurrentValue() { to = GetTransform()->LocalEulerAngles(); }
void TweenRotation::SetCurrentValueToStart() { GetTransform()->SetLocalEulerAngles(from); }
void TweenRotation::SetCurrentValueToEnd() { GetTransform()->SetLocalEulerAngles(to); }

void TweenRotation::OnTweenUpdate(double factor, bool /*finished*/) {
    // Blends the angles as plain numbers: 350 to 10 passes through 180, not through 0.
    GetTransform()->SetLocalEulerAngles(engine::Vector3::Lerp(from, to, static_cast<float>(factor)));
}
