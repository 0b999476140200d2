/*
 * Checks that a punch swings out from the start value, swings back no further than its elasticity
 * allows, and ends exactly where it began. The first and last tests run real tweens, the middle
 * one calls the swing formula directly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TweenFixture.h"

namespace {

using tweentest::TweenFixture;

class PunchTweenTest : public TweenFixture {};

TEST_F(PunchTweenTest, SwingsAndReturnsExactlyToTheStart) {
    struct Case {
        int vibrato;
        double elasticity;
        float lowest;  // how far below the start it may swing (punch 1)
    };
    // With vibrato 1 the backward swing peaks at half height, so elasticity 0.5 gives -0.5 * 0.5 =
    // -0.25. The other negative limits are looser bounds, not exact peaks.
    const Case cases[] = {{1, 0.5, -0.25f}, {10, 1.0, -1.0f}, {10, 0.0, 0.0f}, {2, 0.5, -0.5f}};
    for (const auto& c : cases) {
        engine::World w;
        float v = 2.0f;
        float high = v, low = v;
        engine::TweenManager::Of(w)
            .Punch<float>([&] { return v; }, [&](const float& x) { v = x; }, 1.0f, 0.5, c.vibrato, c.elasticity)
            .SetEase(engine::Ease::Linear);
        for (int i = 0; i < 30; ++i) {
            w.Step();
            high = std::max(high, v);
            low = std::min(low, v);
        }
        // Exact on purpose: a rounding remainder would add up when an object is punched again and
        // again.
        EXPECT_EQ(v, 2.0f) << "vibrato " << c.vibrato;
        EXPECT_GT(high, 2.8f) << "the first swing nearly reaches the full punch";
        EXPECT_GE(low, 2.0f + c.lowest - 1e-5f) << "vibrato " << c.vibrato << " elasticity " << c.elasticity;
        // Elasticity 0 allows no backward swing at all, so here the tolerance above is dropped.
        if (c.elasticity == 0.0) {
            EXPECT_GE(low, 2.0f);
        }
    }
}

TEST_F(PunchTweenTest, SwingShapeAtItsLobes) {
    using Punch = engine::PunchTween<float>;
    EXPECT_DOUBLE_EQ(Punch::Swing(0.0, 1, 0.5), 0.0);
    // With vibrato 1 the first half of the time is the outward lobe and the second half the
    // backward one, which puts the peaks at 0.25 and 0.75.
    EXPECT_NEAR(Punch::Swing(0.25, 1, 0.5), 1.0, 1e-12);    // first lobe, full height
    EXPECT_NEAR(Punch::Swing(0.75, 1, 0.5), -0.25, 1e-12);  // half height, scaled by the elasticity
    EXPECT_NEAR(Punch::Swing(1.0, 1, 0.5), 0.0, 1e-12);
}

TEST_F(PunchTweenTest, VectorPunchMovesOnlyThePunchedAxes) {
    tweentest::Vec3 scale{1, 1, 1};
    tweens
        .Punch<tweentest::Vec3>([&] { return scale; }, [&](const tweentest::Vec3& s) { scale = s; },
                                tweentest::Vec3{0.12f, 0.12f, 0}, 0.7, 1, 0.5)
        .SetLoops(-1);
    // The loop is 0.7 * 60 = 42 frames long, so 10 frames in it is still on the outward swing, and
    // the 32 below finish it.
    Step(10);
    EXPECT_GT(scale.x, 1.0f);
    // The z punch is 0, so z has to stay untouched to the last bit.
    EXPECT_EQ(scale.z, 1.0f);
    Step(32);  // 0.7 s: one loop done, back at the start
    EXPECT_NEAR(scale.x, 1.0f, 1e-5);
}

}  // namespace
