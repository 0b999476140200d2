#pragma once

#include "engine/math/Vector2.h"

// The arithmetic of the three fill rules, kept apart from the scene so each step can be checked with
// numbers: the radial rule's angle and its opening sector, the linear rule's end points and progress.
class TracingRules {
public:
    static constexpr float kRadToDeg = 57.29578f;
    static constexpr float kDegToRad = 0.01745329f;
    // The sector a radial stroke opens with, and again after every release.
    static constexpr float kFirstQuarter = 90.0f;
    static constexpr float kCompleteOffset = 0.85f;
    // The completion fill and the drain move the fill image by this much per step.
    static constexpr float kFillStep = 0.02f;
    static constexpr double kAutoFillWait = 0.001;
    static constexpr double kDrainWait = 0.005;

    // The pointer's angle round a radial stroke's centre in degrees, 0 straight below the centre, growing
    // in the fill's direction from its origin (0 bottom, 1 right, 2 top, 3 left), less the stroke's offset.
    static float RadialAngle(engine::Vector2 pointer, engine::Vector2 centre, bool clockwise, int fillOrigin,
                             float radialAngleOffset);

    struct RadialStep {
        // False: the angle lies outside the open sector; the fill image empties and nothing completes.
        bool accepted = false;
        float fill = 0;
        float targetQuarter = kFirstQuarter;
    };
    // Applies the quarter restriction to a measured angle.
    static RadialStep Radial(float angle, float targetQuarter, bool quarterRestriction);

    enum class Axis { Horizontal = 0, Vertical = 1 };
    struct Ends {
        engine::Vector2 a, b;
    };
    // The two ends of a linear stroke centred on `centre`, `height` long; A is where the fill starts.
    static Ends LinearEnds(engine::Vector2 centre, float rotationZ, float height, Axis type, float offset, bool flip);
    // The pointer clamped into the box the two ends span.
    static engine::Vector2 ClampToEnds(engine::Vector2 pointer, const Ends& ends);
    // How far the (clamped) pointer is from A towards B, 0 to 1.
    static float LinearFill(engine::Vector2 clamped, const Ends& ends);
};
