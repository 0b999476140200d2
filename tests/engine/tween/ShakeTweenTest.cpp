/*
 * Shakes a position or a float and checks the size of the movement rather than exact values,
 * because the directions may be random. The checks that can be exact are: a finished shake is back
 * at its start, and an axis without strength never moves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TweenFixture.h"

namespace {

using tweentest::TweenFixture;
using tweentest::Vec3;

class ShakeTweenTest : public TweenFixture {
protected:
    // Starts away from the origin and differs per axis, so a shake that forgot the start or mixed
    // up axes would show.
    Vec3 position{1, 2, 3};
    std::function<Vec3()> GetPosition() {
        return [this] { return position; };
    }
    std::function<void(const Vec3&)> SetPosition() {
        return [this](const Vec3& p) { position = p; };
    }
    // Distance from that start position, whatever the direction.
    float Offset() const { return std::hypot(position.x - 1, position.y - 2, position.z - 3); }
};

TEST_F(ShakeTweenTest, ShakesAndReturnsExactlyToTheStart) {
    tweens.Shake<Vec3>(GetPosition(), SetPosition(), 1.0, Vec3{0.5f, 0.5f, 0.5f}, 10, 90.0, true)
        .SetEase(engine::Ease::Linear);
    float early = 0.0f, late = 0.0f;
    for (int frame = 1; frame <= 60; ++frame) {
        Step();
        // Compares the largest offset in the first and last quarter; a single frame could happen
        // to lie near the start and say nothing about the fading.
        if (frame <= 15) early = std::max(early, Offset());
        if (frame >= 45) late = std::max(late, Offset());
    }
    EXPECT_GT(early, 0.2f);
    EXPECT_LT(late, early) << "fading out";
    EXPECT_EQ(position.x, 1.0f);
    EXPECT_EQ(position.y, 2.0f);
    EXPECT_EQ(position.z, 3.0f);
}

TEST_F(ShakeTweenTest, OnlyAxesWithStrengthMove) {
    // A rotation shake about z: strength only there.
    tweens.Shake<Vec3>(GetPosition(), SetPosition(), 1.0, Vec3{0, 0, 10}, 10, 90.0, true);
    float most = 0.0f;
    for (int frame = 1; frame <= 30; ++frame) {
        Step();
        EXPECT_EQ(position.x, 1.0f);
        EXPECT_EQ(position.y, 2.0f);
        most = std::max(most, std::abs(position.z - 3.0f));
    }
    EXPECT_GT(most, 3.0f);
    // The strength is an upper limit for the offset, here 10 on z.
    EXPECT_LE(most, 10.0f);
}

TEST_F(ShakeTweenTest, WithoutRandomnessItSwingsSideToSide) {
    tweens.Shake<float>(Get(), Set(), 1.0, 1.0f, 4, 0.0, false).SetEase(engine::Ease::Linear);
    // Four shakes in one second: full swings to alternate sides at 0.25, 0.5 and 0.75 s.
    Step(15);
    const float first = value;
    Step(15);
    const float second = value;
    // Which side comes first is left open, so the size of the first swing is checked, and then
    // that the second is its mirror image. Both are full height, as this shake does not fade.
    EXPECT_NEAR(std::abs(first), 1.0f, 1e-4);
    EXPECT_NEAR(second, -first, 1e-4);
    Step(30);
    // 15 + 15 + 30 frames complete the second, and the value is exactly 0 again.
    EXPECT_EQ(value, 0.0f);
}

}  // namespace
