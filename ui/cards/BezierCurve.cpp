/*
 * Evaluates a cubic curve from its four points: Point gives the position, Derivative the direction
 * of travel, and Place2d applies both to a transform through Angle2d.
 */
#include "ui/cards/BezierCurve.h"

#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"

namespace Kestrelwood::Common {
namespace {

using engine::Vector3;

constexpr float kFlat = 1e-6f;

float PlanarLength(Vector3 v) { return std::hypot(v.x, v.y); }

}  // namespace

BezierCurve::BezierCurve(Vector3 start, Vector3 startControl, Vector3 endControl, Vector3 end)
    : start_(start), startControl_(startControl), endControl_(endControl), end_(end) {}

Vector3 BezierCurve::Point(float t) const {
    const float u = 1.0f - t;
    // The four weights add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    return start_ * (u * u * u) + startControl_ * (3 * u * u * t) + endControl_ * (3 * u * t * t) + end_ * (t * t * t);
}

Vector3 BezierCurve::Derivative(float t) const {
    const float u = 1.0f - t;
    return (startControl_ - start_) * (3 * u * u) + (endControl_ - startControl_) * (6 * u * t) +
           (end_ - endControl_) * (3 * t * t);
}

float BezierCurve::Angle2d(float t) const {
    Vector3 heading = Derivative(t);
    // A control point on its end point stalls the curve there: fall back to the whole curve's direction.
    if (PlanarLength(heading) < kFlat) heading = end_ - start_;
    // Start and end coincide in the plane too, so there is no direction to take.
    if (PlanarLength(heading) < kFlat) return 0.0f;
    // A heading of (0, 1) gives 90 and (0, -1) gives -90.
    return std::atan2(heading.y, heading.x) * 180.0f / std::numbers::pi_v<float>;
}

void BezierCurve::Place2d(engine::Transform& transform, float t) const {
    transform.SetPosition(Point(t));
    transform.SetEulerAngles({0, 0, Angle2d(t)});
}

}  // namespace Kestrelwood::Common
