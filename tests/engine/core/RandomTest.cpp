/*
 * Tests the shared random generator: a seed replays its draws, and integer and float ranges keep
 * to their bounds. Each test seeds first, so its results are repeatable.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Random.h"

namespace {

using engine::Random;

TEST(RandomTest, ASeedReplaysTheSameDraws) {
    // Mixes float and integer draws, so both kinds must replay in step.
    auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 8; ++i)
            values.push_back(Random::Range(0.0f, 100.0f) + static_cast<float>(Random::Range(0, 3)));
        return values;
    };
    Random::InitState(1234);
    const auto first = draw();
    Random::InitState(1234);
    EXPECT_EQ(draw(), first);
}

TEST(RandomTest, IntRangesExcludeTheTopAndReachEveryValue) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        const int r = Random::Range(0, 3);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 3);
        seen.insert(r);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(Random::Range(5, 5), 5) << "an empty range answers its minimum";
    EXPECT_EQ(Random::Range(5, 2), 5);
    // The top is excluded, which leaves -3 as the only possible value.
    EXPECT_EQ(Random::Range(-3, -2), -3);
}

TEST(RandomTest, FloatRangesStayInsideTheirBoundsInEitherOrder) {
    Random::InitState(99);
    for (int i = 0; i < 500; ++i) {
        const float up = Random::Range(-1.5f, 2.5f);
        ASSERT_GE(up, -1.5f);
        ASSERT_LE(up, 2.5f);
        // The bounds are passed high to low, and draws must still fall between them. Unlike the
        // integer form, both ends are accepted here.
        const float down = Random::Range(2.0f, 1.0f);
        ASSERT_GE(down, 1.0f);
        ASSERT_LE(down, 2.0f);
        const float unit = Random::Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
    EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

}  // namespace
