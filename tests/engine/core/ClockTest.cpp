/*
 * Tests how the clock turns frames into simulated time, and how it ties that to real time when it
 * has to. A simulated clock adds a sixtieth of a second per BeginFrame without waiting, until
 * pending work makes it keep pace with the real time source; a realtime clock measures and paces
 * frames instead. BeginFrame comes first in each frame, then NextFixedStep is called until it
 * returns false. The last tests go through a World, which owns the clock and a queue that carries
 * actions from other threads to the next frame.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <thread>

#include "LogCapture.h"
#include "engine/core/Clock.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

using namespace std::chrono;

// Real time that only moves when the clock sleeps, so pacing can be read off exactly.
class FakeRealTime : public engine::RealTimeSource {
public:
    double now = 0;
    int sleeps = 0;
    double Now() override { return now; }
    // A moment already past neither moves the time nor counts as a sleep, so sleeps tells how
    // often the clock really waited.
    void SleepUntil(double seconds) override {
        if (seconds > now) {
            now = seconds;
            ++sleeps;
        }
    }
};

TEST(ClockTest, SimulatedTimeIsFrameCountTimesOneSixtieth) {
    engine::Clock clock;
    for (int i = 0; i < 600; ++i) clock.BeginFrame();
    EXPECT_EQ(clock.FrameCount(), 600);
    EXPECT_DOUBLE_EQ(clock.UnscaledTime(), 10.0);
    EXPECT_DOUBLE_EQ(clock.RealtimeSinceStartup(), 10.0);
    EXPECT_NEAR(clock.Time(), 10.0, 1e-9);
    EXPECT_DOUBLE_EQ(clock.DeltaTime(), 1.0 / 60.0);
}

TEST(ClockTest, NowCrossesMidnightOnTheSimulatedClock) {
    engine::Clock clock;
    const sys_days day = year{2026} / December / 31;
    // One second before midnight UTC on the last day of the year, so 60 frames carry day, month
    // and year over together.
    clock.SetSimulatedStart(day + hours{23} + minutes{59} + seconds{59});
    clock.SetUtcOffset(hours{2});
    EXPECT_EQ(floor<days>(clock.UtcNow()), day);
    for (int i = 0; i < 60; ++i) clock.BeginFrame();  // one second
    EXPECT_EQ(floor<days>(clock.UtcNow()), day + days{1});
    EXPECT_EQ(year_month_day(floor<days>(clock.UtcNow())), year{2027} / January / 1);
    // Local time is two hours ahead: already 02:00 on the first of January.
    const auto local = clock.LocalNow();
    EXPECT_EQ(floor<hours>(local - floor<days>(local)), hours{2});
}

TEST(ClockTest, PendingWorkKeepsSimulatedTimeFromRunningAheadOfRealTime) {
    FakeRealTime real;
    engine::Clock clock(engine::Clock::Mode::Simulated, real);
    for (int i = 0; i < 60; ++i) clock.BeginFrame();
    EXPECT_EQ(real.sleeps, 0);  // nothing pending: no waiting at all
    clock.AddPendingWork();
    // Simulated time is already at 1.0 while real time is still 0. Pacing counts from the moment
    // the work was added; otherwise these 30 frames would end at 1.5 real seconds.
    for (int i = 0; i < 30; ++i) clock.BeginFrame();
    EXPECT_NEAR(real.now, 0.5, 1e-9);  // half a simulated second took half a real second
    clock.RemovePendingWork();
    const double before = real.now;
    for (int i = 0; i < 600; ++i) clock.BeginFrame();
    EXPECT_EQ(real.now, before);
}

TEST(ClockTest, SimulatedTimeThatFellBehindWhileAFrameWaitedCatchesUpUnderPendingWork) {
    FakeRealTime real;
    engine::Clock clock(engine::Clock::Mode::Simulated, real);
    for (int i = 0; i < 30; ++i) clock.BeginFrame();
    real.now += 2.0;  // one frame waited two real seconds on the network
    clock.AddPendingWork();
    // Simulated time goes from 0.5 to 2.5 and real time already stands at 2.0, so only the last
    // half second has to be slept.
    for (int i = 0; i < 120; ++i) clock.BeginFrame();
    // 2.5 simulated seconds in all, so 2.5 real ones: the wait is not added on top of the paced time.
    EXPECT_NEAR(real.now, 2.5, 1e-9);
    EXPECT_NEAR(clock.UnscaledTime(), 2.5, 1e-9);
}

TEST(ClockTest, TheRunDeadlineCountsRealTime) {
    FakeRealTime real;
    engine::Clock clock(engine::Clock::Mode::Simulated, real);
    constexpr double kNone = std::numeric_limits<double>::infinity();
    EXPECT_EQ(clock.RealSecondsLeft(), kNone);
    // Counted from the real time of this call, here 0, so at real time 1.0 there are 2.0 seconds
    // left.
    clock.SetRunDeadline(3.0);
    for (int i = 0; i < 600; ++i) clock.BeginFrame();  // simulated time is not real time
    EXPECT_DOUBLE_EQ(clock.RealSecondsLeft(), 3.0);
    real.now = 1.0;
    EXPECT_DOUBLE_EQ(clock.RealSecondsLeft(), 2.0);
    real.now = 10.0;
    // A deadline that has passed leaves zero, not a negative number.
    EXPECT_DOUBLE_EQ(clock.RealSecondsLeft(), 0.0);
    clock.SetRunDeadline(-1.0);
    EXPECT_DOUBLE_EQ(clock.RealSecondsLeft(), 0.0);
    // Infinity and NaN both mean no deadline, the same state as after ClearRunDeadline.
    for (double none : {kNone, std::numeric_limits<double>::quiet_NaN()}) {
        clock.SetRunDeadline(none);
        EXPECT_EQ(clock.RealSecondsLeft(), kNone);
    }
    clock.SetRunDeadline(1.0);
    clock.ClearRunDeadline();
    EXPECT_EQ(clock.RealSecondsLeft(), kNone);
}

TEST(ClockTest, RealtimeModeMeasuresAndPacesFrames) {
    FakeRealTime real;
    engine::Clock clock(engine::Clock::Mode::Realtime, real);
    clock.SetTargetFrameRate(50);
    clock.BeginFrame();
    // The fake time moved only because the clock slept out the frame: 1 / 50 = 0.02 seconds.
    EXPECT_NEAR(clock.UnscaledDeltaTime(), 0.02, 1e-9);
    real.now += 1.0;  // a long stall is capped
    clock.BeginFrame();
    EXPECT_NEAR(clock.UnscaledDeltaTime(), engine::Clock::kMaximumDeltaTime, 1e-9);
}

TEST(ClockTest, FixedStepsFollowScaledTime) {
    engine::Clock clock;
    int steps = 0;
    for (int i = 0; i < 60; ++i) {
        clock.BeginFrame();
        // A frame of 1/60 s is shorter than a step of 0.02 s, so some frames run no step and the
        // remainder carries over. 60 frames make one second, hence 50 steps.
        while (clock.NextFixedStep()) {
            ++steps;
            // While a fixed step runs, DeltaTime answers the step's length instead of the frame's.
            EXPECT_DOUBLE_EQ(clock.DeltaTime(), 0.02);
        }
    }
    EXPECT_EQ(steps, 50);
    clock.SetTimeScale(0);
    for (int i = 0; i < 60; ++i) {
        clock.BeginFrame();
        EXPECT_FALSE(clock.NextFixedStep());
    }
}

TEST(ClockTest, ATimeScaleThatIsNotANumberIsIgnoredWithALogLine) {
    engine::Clock clock;
    clock.SetTimeScale(0.5);
    testsupport::LogCapture log;
    clock.SetTimeScale(std::numeric_limits<double>::quiet_NaN());
    clock.SetTimeScale(std::numeric_limits<double>::infinity());
    EXPECT_EQ(log.Lines().size(), 2u);
    int steps = 0;
    for (int i = 0; i < 60; ++i) {
        clock.BeginFrame();
        while (clock.NextFixedStep()) ++steps;
    }
    EXPECT_DOUBLE_EQ(clock.TimeScale(), 0.5);
    EXPECT_NEAR(clock.Time(), 0.5, 1e-9);
    // The scale is still 0.5, so 60 frames give half a second of scaled time: 0.5 / 0.02 = 25
    // steps.
    EXPECT_EQ(steps, 25);
}

TEST(ClockTest, TimeReadsTheCurrentWorld) {
    // No world exists yet in this test, and the static access answers 0 instead of failing.
    EXPECT_EQ(engine::Time::FrameCount(), 0);
    engine::World world;
    world.StepFrames(3);
    EXPECT_EQ(engine::Time::FrameCount(), 3);
    engine::Time::SetTimeScale(0.25);
    EXPECT_DOUBLE_EQ(world.GetClock().TimeScale(), 0.25);
}

TEST(MainThreadQueueTest, ActionsPostedFromOtherThreadsRunAtTheNextFrame) {
    engine::World world;
    std::vector<long long> ranAt;
    std::thread poster([&] {
        for (int i = 0; i < 100; ++i) world.Queue().Post([&] { ranAt.push_back(world.GetClock().FrameCount()); });
    });
    // Joining before the step guarantees that all 100 actions are queued, and makes it safe to
    // read ranAt from this thread.
    poster.join();
    EXPECT_TRUE(ranAt.empty());
    world.Step();
    ASSERT_EQ(ranAt.size(), 100u);
    // The frame counter has already moved to 1 when the queue is drained.
    EXPECT_EQ(ranAt.front(), 1);
    // An action posted while draining waits for the following frame.
    world.Queue().Post([&] { world.Queue().Post([&] { ranAt.push_back(-1); }); });
    world.Step();
    EXPECT_EQ(ranAt.size(), 100u);
    world.Step();
    EXPECT_EQ(ranAt.back(), -1);
}

}  // namespace
