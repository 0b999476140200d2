/*
 * Checks when the analytics timer reports, by stepping the simulated clock to just before and just
 * after the moments a report is due. StartTimer notes the frame of creation, RunUntil counts its
 * seconds from there, and TimerEvents reads the result from the cloud records.
 */
#include "services/analytics/AnalyticsTimer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "LogCapture.h"

namespace {

using Brelmor::Analytics::AnalyticsTimer;

class AnalyticsTimerTest : public servicestest::AnalyticsFixture {
protected:
    // Steps the simulated clock to `seconds` after the timer was made.
    void RunUntil(double seconds) {
        // The simulated clock runs at 60 frames a second, so 59.5 s is frame 3570 after the start.
        // A target already reached steps nothing.
        const long long target = startFrame_ + std::llround(seconds * 60.0);
        if (target > Frame()) Step(target - Frame());
    }
    AnalyticsTimer* StartTimer() {
        auto* timer = engine::GameObject::Create("AnalyticsTimer")->AddComponent<AnalyticsTimer>();
        startFrame_ = Frame();
        return timer;
    }
    std::size_t TimerEvents() const {
        std::size_t count = 0;
        for (const auto& record : cloud->Records())
            if (record.value("name", "") == "analytics_timer") ++count;
        return count;
    }

    long long startFrame_ = 0;
};

TEST_F(AnalyticsTimerTest, FirstReportAfterSixtySecondsThenEveryPeriodReadOnceAtStart) {
    for (float period : {10.0f, 300.0f}) {
        NewRemoteServices::ANALYTICS_TIMER = period;
        EnterScene("MainMenu");  // also clears the previous round's objects
        StartManager();
        reports.clear();
        // Cloud records pile up over both rounds, so the checks compare against the count at the
        // start of the round.
        const auto before = TimerEvents();
        StartTimer();
        // This step lets the timer start and read its period before the setting changes.
        Step(1);
        NewRemoteServices::ANALYTICS_TIMER = 5.0f;  // a later remote value does not change a running timer

        RunUntil(59.5);
        EXPECT_EQ(TimerEvents() - before, 0u) << period;
        RunUntil(60.5);
        EXPECT_EQ(TimerEvents() - before, 1u) << period;
        // With a period of 10, the second report falls between 69.5 and 70.5 s and the third comes
        // by 80.5 s.
        RunUntil(60.0 + period - 0.5);
        EXPECT_EQ(TimerEvents() - before, 1u) << period;
        RunUntil(60.0 + period + 0.5);
        EXPECT_EQ(TimerEvents() - before, 2u) << period;
        RunUntil(60.0 + 2 * period + 0.5);
        EXPECT_EQ(TimerEvents() - before, 3u) << period;
        ASSERT_FALSE(reports.empty());
        EXPECT_EQ(reports.back(), "[analytics] analytics_timer selected mainmenu") << "the active scene, mapped";
    }
}

TEST_F(AnalyticsTimerTest, StopsWithItsObject) {
    EnterScene("MainMenu");
    StartManager();
    auto* timer = StartTimer();
    RunUntil(60.5);
    ASSERT_EQ(TimerEvents(), 1u);
    engine::Object::Destroy(timer->GetGameObject());
    // At the default period of 60 s, a timer still running would have reported again from 120 s
    // on.
    RunUntil(400);
    EXPECT_EQ(TimerEvents(), 1u);
}

TEST_F(AnalyticsTimerTest, ANonPositivePeriodFallsBackToSixtySeconds) {
    EnterScene("MainMenu");
    StartManager();
    NewRemoteServices::ANALYTICS_TIMER = 0.0f;
    testsupport::LogCapture log;
    engine::Log::SetAppLogEnabled(true);
    StartTimer();
    // With the fallback, reports fall at 60 and 120 s, which gives the two expected below.
    RunUntil(120.5);
    engine::Log::SetAppLogEnabled(false);
    EXPECT_EQ(TimerEvents(), 2u);
    EXPECT_TRUE(log.Contains("not positive"));
}

}  // namespace
