/*
 * Checks how an Euler angle picks its end value so that the turn never exceeds 180 degrees.
 */
#include <gtest/gtest.h>

#include "engine/tween/EulerTween.h"

namespace {

TEST(EulerTweenTest, ShortestEndTurnsAtMostHalfATurn) {
    struct Case {
        double from, to, expected;
    };
    const Case cases[] = {
        {0, -500, -140}, {0, 270, -90}, {350, 10, 370}, {10, 350, -10}, {0, 180, 180}, {0, 45, 45}, {720, 0, 720},
    };
    // The result stays near the start instead of being wrapped into 0..360: from 350 to 10 is a
    // turn of +20, so the end is 370. An exact half turn keeps its positive direction.
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(engine::EulerTween<float>::ShortestEnd(c.from, c.to), c.expected) << c.from << " -> " << c.to;
    }
}

}  // namespace
