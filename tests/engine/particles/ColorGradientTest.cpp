/*
 * Checks gradient evaluation through one table that covers no keys, one key and three keys,
 * sampled before, between and after them. The table holds only pointers, so the gradients are
 * declared first and outlive it.
 */
#include "engine/particles/ColorGradient.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ColorGradientTest, EvaluatesBetweenSortedKeysAndHoldsTheEnds) {
    const ColorGradient empty;
    const ColorGradient one{{0.5f, Color::Red()}};
    // Keys out of order are sorted.
    const ColorGradient three{{1.0f, Color::Blue()}, {0.0f, Color::Red()}, {0.5f, Color(0, 1, 0, 0)}};
    struct Case {
        const ColorGradient* gradient;
        float t;
        Color expected;
    };
    // At t = 0.25 the sample lies halfway between red at 0 and the green key at 0.5, whose alpha
    // is 0, so r, g and a each come out at 0.5.
    const Case cases[] = {
        {&empty, 0.3f, Color::White()},
        {&one, 0.0f, Color::Red()},
        {&one, 1.0f, Color::Red()},
        {&three, -1.0f, Color::Red()},
        {&three, 0.25f, {0.5f, 0.5f, 0.0f, 0.5f}},
        {&three, 0.75f, {0.0f, 0.5f, 0.5f, 0.5f}},
        {&three, 2.0f, Color::Blue()},
    };
    for (const Case& c : cases) {
        const Color got = c.gradient->Evaluate(c.t);
        EXPECT_NEAR(got.r, c.expected.r, 1e-5f) << c.t;
        EXPECT_NEAR(got.g, c.expected.g, 1e-5f) << c.t;
        EXPECT_NEAR(got.b, c.expected.b, 1e-5f) << c.t;
        EXPECT_NEAR(got.a, c.expected.a, 1e-5f) << c.t;
    }
}

}  // namespace
}  // namespace engine
