/*
 * Works the swing out afresh from the clock while rotating, with no stored progress, whereas the
 * equal-angle spin adds to the current angles.
 */
#include "ui/scenery/RotateObject.h"

#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

void RotateObject::StartRotation(float fromAngle, float toAngle, bool rotate) {
    m_from = fromAngle;
    m_to = toAngle;
    isRotate = rotate;
}

void RotateObject::Update() {
    if (!isRotate) return;
    engine::Transform* t = GetTransform();
    if (m_from == m_to) {
        const engine::Vector3 angles = t->LocalEulerAngles();
        t->SetLocalEulerAngles({angles.x, angles.y + kSpinDegreesPerFrame, angles.z});
        return;
    }
    const double seconds = GetWorld().GetClock().RealtimeSinceStartup();
    // Maps the sine's -1 to 1 onto 0 to 1; at 0.75 a swing there and back takes 2 / 0.75, about
    // 2.7 seconds.
    const auto blend = static_cast<float>((std::sin(seconds * std::numbers::pi * m_frequency) + 1.0) / 2.0);
    t->SetLocalEulerAngles({0.0f, m_from + (m_to - m_from) * blend, 0.0f});
}
