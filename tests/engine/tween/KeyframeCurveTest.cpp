/*
 * Checks keyframe curves by direct evaluation: between keys, outside their range, and with few or
 * no keys.
 */
#include <gtest/gtest.h>

#include "engine/tween/KeyframeCurve.h"

namespace {

using engine::KeyframeCurve;

TEST(KeyframeCurveTest, HermiteBetweenKeysAndHeldOutside) {
    const KeyframeCurve linear = KeyframeCurve::Linear(0.0, 0.0, 2.0, 4.0);
    const KeyframeCurve smooth = KeyframeCurve::EaseInOut();
    struct Case {
        const KeyframeCurve* curve;
        double t, expected;
    };
    const Case cases[] = {
        {&linear, 0.5, 1.0}, {&linear, 1.0, 2.0}, {&linear, -1.0, 0.0},
        {&linear, 3.0, 4.0}, {&smooth, 0.5, 0.5}, {&smooth, 0.25, 0.15625},  // 3t^2 - 2t^3 with flat ends
    };
    // The smooth curve at 0.25 gives 3 * 0.0625 - 2 * 0.015625 = 0.15625. Times before the first
    // or after the last key read that key's value.
    for (const auto& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.t), c.expected, 1e-12) << c.t;
}

TEST(KeyframeCurveTest, KeysAreKeptInTimeOrderAndEmptyReadsZero) {
    KeyframeCurve curve;
    EXPECT_EQ(curve.Evaluate(0.3), 0.0);
    curve.AddKey({1.0, 10.0});
    // Added second but earlier in time, so it must move to the front; halfway between 2 and 10 the
    // curve then reads 6.
    curve.AddKey({0.0, 2.0});
    ASSERT_EQ(curve.Keys().size(), 2u);
    EXPECT_EQ(curve.Keys().front().time, 0.0);
    EXPECT_NEAR(curve.Evaluate(0.5), 6.0, 1e-12);
    // A single key holds its value at any time, even before its own.
    EXPECT_EQ(KeyframeCurve({{0.5, 7.0}}).Evaluate(0.0), 7.0);
}

}  // namespace
