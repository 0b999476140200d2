#pragma once

#include "engine/math/Vector3.h"
#include "engine/tween/TweenComponent.h"

// The rotation tween component: turns its object's local Euler angles from `from` to `to`.
class TweenRotation : public engine::TweenComponent {
public:
    engine::Vector3 from;
    engine::Vector3 to;

    void SetStartToCurrentValue() override;
    void SetEndToCurrentValue() override;
    void SetCurrentValueToStart() override;
    void SetCurrentValueToEnd() override;

protected:
    void OnTweenUpdate(double factor, bool finished) override;
};
