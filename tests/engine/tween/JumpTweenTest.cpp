/*
 * Runs a two-hop jump and samples it at the peaks and landings, then checks the arc formula alone.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace {

using tweentest::TweenFixture;
using tweentest::Vec2;

class JumpTweenTest : public TweenFixture {};

TEST_F(JumpTweenTest, HopsAlongTheWayAndLandsOnTheEnd) {
    Vec2 p{0, 0};
    tweens.Jump<Vec2>([&] { return p; }, [&](const Vec2& v) { p = v; }, Vec2{4, 0}, Vec2{0, 1}, 2.0, 2, 1.0)
        .SetEase(engine::Ease::Linear);
    const struct {
        long long frames;
        float x, y;
    } checkpoints[] = {{15, 1, 2}, {15, 2, 0}, {15, 3, 2}, {15, 4, 0}};
    // Frames are counted from the previous checkpoint. Each hop lasts 30 frames, so after 15 the
    // point is a quarter of the way along (x = 1) and at the full height of 2.
    for (const auto& c : checkpoints) {
        Step(c.frames);
        EXPECT_NEAR(p.x, c.x, 1e-4) << "frame " << Frame();
        EXPECT_NEAR(p.y, c.y, 1e-4) << "frame " << Frame();
    }
    EXPECT_DOUBLE_EQ(engine::JumpTween<float>::Arc(0.5, 1), 1.0);
}

}  // namespace
