/*
 * Drives Timer on the world's simulated clock. StartTimer begins a fresh measurement, and
 * IsTimerDone compares the elapsed time with the period passed to it, counting equality as done. A
 * timer that was never started is done for any period tried here.
 */
#include "foundation/timers/Timer.h"

#include <gtest/gtest.h>

#include "WorldTest.h"

namespace {

class TimerTest : public testsupport::WorldTest {
protected:
};

TEST_F(TimerTest, NeverStartedCountsAsDone) {
    Timer timer;
    EXPECT_TRUE(timer.IsTimerDone(60));
    EXPECT_TRUE(timer.IsTimerDone(1e9));
}

TEST_F(TimerTest, AnswersAgainstTheBufferOnTheSimulatedClock) {
    struct Case {
        double secondsAfterStart;
        bool done;
    };
    constexpr Case kCases[] = {{0, false}, {59, false}, {60, true}, {61, true}, {600, true}};
    for (const Case& c : kCases) {
        Timer timer;
        Step(7);  // the stopwatch does not start at the clock's zero
        timer.StartTimer();
        Seconds(c.secondsAfterStart);
        EXPECT_EQ(timer.IsTimerDone(60), c.done) << c.secondsAfterStart << " s";
    }
}

TEST_F(TimerTest, StaysDoneUntilStartedAgainAndThenWaitsAFullPeriod) {
    Timer timer;
    timer.StartTimer();
    Seconds(61);
    ASSERT_TRUE(timer.IsTimerDone(60));
    // The call that found the timer done also stopped it, so these 300 seconds are not added.
    Seconds(300);
    EXPECT_TRUE(timer.IsTimerDone(60)) << "stopped, it keeps its elapsed time";

    timer.StartTimer();
    // Had the earlier 61 seconds been kept, 30 more would already pass the limit of 60.
    Seconds(30);
    EXPECT_FALSE(timer.IsTimerDone(60));
    Seconds(30);
    EXPECT_TRUE(timer.IsTimerDone(60));
}

TEST_F(TimerTest, StartingAgainReplacesARunningStopwatch) {
    Timer timer;
    timer.StartTimer();
    Seconds(50);
    timer.StartTimer();
    // Added up, both runs would make 100 seconds and pass 60. Only the 50 since the second start
    // count.
    Seconds(50);
    EXPECT_FALSE(timer.IsTimerDone(60));
    EXPECT_TRUE(timer.IsTimerDone(50));
}

}  // namespace
