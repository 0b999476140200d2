/*
 * Draws a random start point and unit direction for each kind of shape. Cones and boxes launch
 * around their own up direction, circles along the heading from their centre. How many numbers are
 * drawn depends on the kind and settings, so a change here shifts what later users of the same
 * generator get.
 */
#include "EmitterShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

float Uniform(std::mt19937& random, float low, float high) {
    // Equal bounds take nothing from the generator, so a zero spread uses up no random number.
    return low == high ? low : std::uniform_real_distribution<float>(low, high)(random);
}

Vector2 Direction(float degreesFromX) { return {std::cos(degreesFromX * kDegrees), std::sin(degreesFromX * kDegrees)}; }

Vector2 Turn(Vector2 v, float degrees) {
    const float c = std::cos(degrees * kDegrees);
    const float s = std::sin(degrees * kDegrees);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

EmitterShape::Start EmitterShape::Pick(const EmitterShapeSettings& shape, std::mt19937& random) {
    Start start;
    const float spread = std::clamp(shape.angle, 0.0f, 180.0f);
    switch (shape.kind) {
        case EmitterShapeKind::Cone: {
            const float r = std::max(0.0f, shape.radius);
            // The base is a segment across the launch direction; fromEdge picks one of its two
            // ends at even odds.
            const float x = shape.fromEdge ? (Uniform(random, 0.0f, 1.0f) < 0.5f ? -r : r) : Uniform(random, -r, r);
            start.position = Turn({x, 0.0f}, shape.rotation);
            start.direction = Direction(90.0f + shape.rotation + Uniform(random, -spread, spread));
            break;
        }
        case EmitterShapeKind::Circle: {
            // An arc of 90 with rotation 45 gives headings from 45 to 135 degrees.
            const float heading = Uniform(random, 0.0f, std::clamp(shape.arc, 0.0f, 360.0f)) + shape.rotation;
            // Uniform over the disc's area, not its radius.
            const float distance =
                shape.fromEdge ? shape.radius : shape.radius * std::sqrt(Uniform(random, 0.0f, 1.0f));
            start.direction = Direction(heading);
            // At radius 2 a draw of 0.25 gives distance 1: a quarter of the points land in the
            // inner circle that holds a quarter of the area.
            start.position = start.direction * distance;
            break;
        }
        case EmitterShapeKind::Box: {
            const Vector2 half = shape.boxSize * 0.5f;
            start.position = Turn({Uniform(random, -half.x, half.x), Uniform(random, -half.y, half.y)}, shape.rotation);
            start.direction = Direction(90.0f + shape.rotation + Uniform(random, -spread, spread));
            break;
        }
    }
    return start;
}

}  // namespace engine
