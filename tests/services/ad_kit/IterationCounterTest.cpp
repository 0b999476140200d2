/*
 * Checks a counter that runs from 0 up to one below its maximum and then starts over, with
 * MoveNext returning true on the step that wraps.
 */
#include "services/ad_kit/IterationCounter.h"

#include <gtest/gtest.h>

namespace {

using brm::ads::IterationCounter;

TEST(IterationCounterTest, CountsUpAndWrapsToZero) {
    IterationCounter counter(3);
    // With a maximum of 3 the third step goes from 2 back to 0 and reports the wrap; the fourth
    // begins a new round at 1.
    const struct {
        bool wrapped;
        int current;
    } steps[] = {{false, 1}, {false, 2}, {true, 0}, {false, 1}};
    for (const auto& step : steps) {
        EXPECT_EQ(counter.MoveNext(), step.wrapped);
        EXPECT_EQ(counter.Current(), step.current);
    }
    // The counter stands at 1 here, so Reset has something to undo.
    counter.Reset();
    EXPECT_EQ(counter.Current(), 0);
}

TEST(IterationCounterTest, AMaximumOfOneOrLessWrapsOnEveryStep) {
    for (int maximum : {1, 0, -2}) {
        IterationCounter counter(maximum);
        EXPECT_TRUE(counter.MoveNext()) << maximum;
        EXPECT_TRUE(counter.MoveNext()) << maximum;
        EXPECT_EQ(counter.Current(), 0);
    }
}

}  // namespace
