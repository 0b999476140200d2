/*
 * Turns pointer positions into fill amounts without keeping any state. A radial stroke goes
 * through RadialAngle and then Radial, whose targetQuarter the caller must carry into the next
 * call. A linear stroke goes through LinearEnds, ClampToEnds and LinearFill in that order.
 */
#include "letters_speech/tracing/TracingRules.h"

#include <algorithm>
#include <cmath>

float TracingRules::RadialAngle(engine::Vector2 pointer, engine::Vector2 centre, bool clockwise, int fillOrigin,
                                float radialAngleOffset) {
    const engine::Vector2 d{pointer.x - centre.x, pointer.y - centre.y};
    const float s = clockwise ? 1.0f : -1.0f;
    float origin = 0;
    switch (fillOrigin) {
        case 1:
            origin = s * 90.0f;
            break;
        case 2:
            origin = -180.0f;
            break;
        case 3:
            origin = s * -90.0f;
            break;
        default:
            origin = 0;
            break;
    }
    float angle = std::atan2(-s * d.x, -d.y) * kRadToDeg + origin;
    // The sum lies between -360 and 270, so one added turn is enough.
    if (angle < 0) angle += 360.0f;
    angle = std::clamp(angle, 0.0f, 360.0f);
    return angle - radialAngleOffset;
}

TracingRules::RadialStep TracingRules::Radial(float angle, float targetQuarter, bool quarterRestriction) {
    RadialStep step;
    step.targetQuarter = targetQuarter;
    if (quarterRestriction) {
        // A rejected angle leaves the open sector as it was and the fill at 0.
        if (angle < 0 || angle > targetQuarter) return step;
        // Passing half the sector opens another quarter: with 90 open, an angle of 50 opens 180.
        // An angle of 30 would close it back to 90, and 60 inside 180 changes nothing.
        if (angle >= targetQuarter / 2) {
            step.targetQuarter = targetQuarter + 90.0f;
        } else if (angle < 45.0f) {
            step.targetQuarter = kFirstQuarter;
        }
        step.targetQuarter = std::clamp(step.targetQuarter, kFirstQuarter, 360.0f);
    }
    step.accepted = true;
    step.fill = std::fabs(angle / 360.0f);
    return step;
}

TracingRules::Ends TracingRules::LinearEnds(engine::Vector2 centre, float rotationZ, float height, Axis type,
                                            float offset, bool flip) {
    const float r = (rotationZ - offset) * kDegToRad;
    const engine::Vector2 e = type == Axis::Horizontal
                                  ? engine::Vector2{height * std::sin(r) / 2, height * std::cos(r) / 2}
                                  : engine::Vector2{height * std::cos(r) / 2, height * std::sin(r) / 2};
    // Vertical, with rotation 0, offset 90 and height 100 round the origin, gives A at (0, 50) and
    // B at (0, -50).
    Ends ends{{centre.x - e.x, centre.y - e.y}, {centre.x + e.x, centre.y + e.y}};
    if (flip) std::swap(ends.a, ends.b);
    return ends;
}

engine::Vector2 TracingRules::ClampToEnds(engine::Vector2 pointer, const Ends& ends) {
    return {std::clamp(pointer.x, std::min(ends.a.x, ends.b.x), std::max(ends.a.x, ends.b.x)),
            std::clamp(pointer.y, std::min(ends.a.y, ends.b.y), std::max(ends.a.y, ends.b.y))};
}

float TracingRules::LinearFill(engine::Vector2 clamped, const Ends& ends) {
    const float length = std::hypot(ends.b.x - ends.a.x, ends.b.y - ends.a.y);
    // A stroke without length counts as full, which also avoids dividing by zero.
    if (length <= 0) return 1.0f;
    return std::hypot(clamped.x - ends.a.x, clamped.y - ends.a.y) / length;
}
