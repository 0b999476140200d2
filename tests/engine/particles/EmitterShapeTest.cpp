/*
 * Draws many random starts from cone, circle and box shapes and checks heading and distance
 * against the limits of each shape. The generators have fixed seeds, so a failing pick comes back
 * on the next run. Circles get a second test, because a full circle allows every heading and its
 * limits say nothing about which way a particle leaves.
 */
#include "engine/particles/EmitterShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// The result runs from -180 to 180, so a heading just past straight left comes out negative and
// the caller has to unwrap it.
float HeadingDegrees(Vector2 v) { return std::atan2(v.y, v.x) * 180.0f / std::numbers::pi_v<float>; }

TEST(EmitterShapeTest, StartsAndDirectionsStayInsideEachShape) {
    struct Case {
        const char* what;
        EmitterShapeSettings shape;
        float minHeading, maxHeading;  // degrees from +X
        float maxDistance;             // from the emitter
        bool onEdge;
    };
    // A box of 2 by 1 has its farthest corner at (1, 0.5), which makes the distance limit the root
    // of 1 + 0.25.
    const Case cases[] = {
        {"narrow cone up",
         {.kind = EmitterShapeKind::Cone, .angle = 10.0f, .radius = 0.0f},
         80.0f,
         100.0f,
         0.0f,
         false},
        {"cone turned left",
         {.kind = EmitterShapeKind::Cone, .angle = 5.0f, .radius = 0.5f, .rotation = 90.0f},
         175.0f,
         185.0f,
         0.5f,
         false},
        {"circle edge",
         {.kind = EmitterShapeKind::Circle, .radius = 2.0f, .fromEdge = true},
         -180.0f,
         180.0f,
         2.0f,
         true},
        {"quarter circle", {.kind = EmitterShapeKind::Circle, .radius = 1.0f, .arc = 90.0f}, 0.0f, 90.0f, 1.0f, false},
        {"box",
         {.kind = EmitterShapeKind::Box, .angle = 0.0f, .boxSize = {2.0f, 1.0f}},
         90.0f,
         90.0f,
         std::sqrt(1.25f),
         false},
    };
    for (const Case& c : cases) {
        std::mt19937 random(3);
        for (int i = 0; i < 200; ++i) {
            const EmitterShape::Start start = EmitterShape::Pick(c.shape, random);
            float heading = HeadingDegrees(start.direction);
            // Only the cone turned left crosses the seam at 180: a heading of -178 becomes 182 and
            // fits between 175 and 185.
            if (c.maxHeading > 180.0f && heading < 0.0f) heading += 360.0f;
            EXPECT_NEAR(start.direction.Magnitude(), 1.0f, 1e-4f) << c.what;
            EXPECT_GE(heading, c.minHeading - 1e-3f) << c.what;
            EXPECT_LE(heading, c.maxHeading + 1e-3f) << c.what;
            const float distance = start.position.Magnitude();
            EXPECT_LE(distance, c.maxDistance + 1e-4f) << c.what;
            if (c.onEdge) {
                EXPECT_NEAR(distance, c.maxDistance, 1e-4f) << c.what;
            }
        }
    }
}

TEST(EmitterShapeTest, ACircleSendsParticlesAwayFromItsCentre) {
    std::mt19937 random(5);
    const EmitterShapeSettings circle{.kind = EmitterShapeKind::Circle, .radius = 1.0f};
    for (int i = 0; i < 50; ++i) {
        const EmitterShape::Start start = EmitterShape::Pick(circle, random);
        // Very close to the centre the position is too short to give a dependable outward
        // direction, so those picks are skipped.
        if (start.position.Magnitude() > 1e-3f) {
            EXPECT_GT(Vector2::Dot(start.position, start.direction), 0.0f);
        }
    }
}

}  // namespace
}  // namespace engine
