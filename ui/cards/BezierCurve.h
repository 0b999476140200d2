#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace Kestrelwood::Common {

// One cubic Bézier segment, evaluated by its polynomial, so a parameter a little outside 0..1 gives a point
// just past the end the curve is heading to.
class BezierCurve {
public:
    BezierCurve() = default;
    BezierCurve(engine::Vector3 start, engine::Vector3 startControl, engine::Vector3 endControl, engine::Vector3 end);

    engine::Vector3 Point(float t) const;
    // The curve's heading at t in the plane, in degrees counter-clockwise from +X.
    float Angle2d(float t) const;
    // Puts the transform at the point for t, turned about the depth axis to the curve's heading there.
    void Place2d(engine::Transform& transform, float t) const;

private:
    engine::Vector3 Derivative(float t) const;

    engine::Vector3 start_;
    engine::Vector3 startControl_;
    engine::Vector3 endControl_;
    engine::Vector3 end_;
};

}  // namespace Kestrelwood::Common
