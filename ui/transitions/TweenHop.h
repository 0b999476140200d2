#pragma once

#include "engine/math/Vector3.h"
#include "engine/tween/TweenComponent.h"

namespace engine {
class GameObject;
}

// A tween component that hops its object from `from` to `to`: a straight line plus an upward arc of
// arctan(pi * f) times the hop height, where the hop height is taken at every step from how far the
// object stands above `to` (times `curvature`). Positions are world ones with `worldSpace`, else local.
class TweenHop : public engine::TweenComponent {
public:
    engine::Vector3 from;
    engine::Vector3 to;
    float curvature = 0.72f;
    float hopHeight = 0.0f;
    bool worldSpace = false;

    // Starts a hop of `object` from where it stands to `target` over `duration` seconds; a duration of 0
    // or less puts it at the end at once.
    static TweenHop* Begin(engine::GameObject& object, double duration, const engine::Vector3& target);

    // Recomputed from the current position on reading; a value set is overwritten by the next step.
    float HopHeight();
    void HopHeight(float height) { hopHeight = height; }
    engine::Vector3 position() const;
    void position(const engine::Vector3& value);

    void SetStartToCurrentValue() override { from = position(); }
    void SetEndToCurrentValue() override { to = position(); }
    void SetCurrentValueToStart() override { position(from); }
    void SetCurrentValueToEnd() override { position(to); }

protected:
    void OnTweenUpdate(double factor, bool finished) override;
};
