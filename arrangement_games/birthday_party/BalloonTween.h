#pragma once

#include "engine/math/Vector3.h"
#include "engine/tween/TweenComponent.h"

// A balloon's rise: moves its object's local position from `from` to `to` over the tween's duration, and
// (looping) starts again below.
class BalloonTween : public engine::TweenComponent {
public:
    engine::Vector3 from;
    engine::Vector3 to;

protected:
    void OnTweenUpdate(double factor, bool finished) override;
};
