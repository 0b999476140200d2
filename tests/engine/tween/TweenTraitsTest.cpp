/*
 * Checks the arithmetic under the tweens: how many axes a value type has, and how values are
 * blended and measured axis by axis.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenTraits.h"

namespace {

// The engine's own value kinds tween without a specialisation of their own.
static_assert(engine::TweenTraits<engine::Vector2>::kAxes == 2);
static_assert(engine::TweenTraits<engine::Vector3>::kAxes == 3);
static_assert(engine::TweenTraits<engine::Color>::kAxes == 4);
// A plain number counts as a single axis.
static_assert(engine::TweenTraits<double>::kAxes == 1);

TEST(TweenTraitsTest, AxisWiseArithmetic) {
    using Math = engine::TweenMath<engine::Color>;
    const engine::Color white{1, 1, 1, 1};
    const engine::Color green{0, 1, 0, 0.5f};
    const engine::Color half = Math::Lerp(white, green, 0.5);
    EXPECT_FLOAT_EQ(half.r, 0.5f);
    EXPECT_FLOAT_EQ(half.g, 1.0f);
    EXPECT_FLOAT_EQ(half.a, 0.75f);
    // Red goes from 1 by twice the difference of -1: 1 - 2 = -1. Easings that overshoot rely on
    // this.
    const engine::Color beyond = Math::Lerp(white, green, 2.0);  // not clamped
    EXPECT_FLOAT_EQ(beyond.r, -1.0f);
    EXPECT_DOUBLE_EQ(engine::TweenMath<tweentest::Vec2>::Distance({0, 0}, {3, 4}), 5.0);
    EXPECT_EQ(engine::TweenMath<int>::Lerp(0, 3, 0.5), 2);  // whole numbers round to the nearest
    // -1.5 becomes -2, as 1.5 becomes 2: halves round away from zero on both sides.
    EXPECT_EQ(engine::TweenMath<int>::Lerp(0, -3, 0.5), -2);
}

}  // namespace
