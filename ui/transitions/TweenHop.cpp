/*
 * Moves an object along a line with an added vertical arc. Begin records the start and target
 * before the base class starts the tween, and each step then sets the position anew. The hop
 * height comes from the position left by the step before, so a step's result depends on the
 * earlier ones and not on the factor alone.
 */
#include "ui/transitions/TweenHop.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

TweenHop* TweenHop::Begin(engine::GameObject& object, double duration, const engine::Vector3& target) {
    TweenHop* hop = object.GetComponent<TweenHop>();
    if (!hop) hop = object.AddComponent<TweenHop>();
    // The ends first: a zero duration shows the end inside the start.
    hop->from = hop->position();
    hop->to = target;
    return TweenComponent::Begin<TweenHop>(object, duration);
}

float TweenHop::HopHeight() {
    // Standing 10 above the target with curvature 0.72 gives 7.2; standing 10 below gives -7.2,
    // and the arc bends downward.
    hopHeight = (position().y - to.y) * curvature;
    return hopHeight;
}

engine::Vector3 TweenHop::position() const {
    const engine::Transform* t = GetTransform();
    return worldSpace ? t->Position() : t->LocalPosition();
}

void TweenHop::position(const engine::Vector3& value) {
    engine::Transform* t = GetTransform();
    if (worldSpace) {
        t->SetPosition(value);
    } else {
        t->SetLocalPosition(value);
    }
}

void TweenHop::OnTweenUpdate(double factor, bool /*finished*/) {
    const float g = static_cast<float>(std::clamp(factor, 0.0, 1.0));
    HopHeight();
    // Must follow HopHeight, which refreshes hopHeight. At factor 0.5 the arctangent is about 1,
    // so the arc is about the hop height.
    const float arc = static_cast<float>(std::atan(std::numbers::pi * factor)) * hopHeight;
    position(from + (to - from) * g + engine::Vector3{0.0f, 1.0f, 0.0f} * arc);
}
