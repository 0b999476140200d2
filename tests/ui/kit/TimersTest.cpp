/*
 * Runs two countdown components on simulated frames and records what their callbacks report.
 * CommonTimer counts in whole seconds or frame by frame and corrects itself after an app pause;
 * CountdownTimer counts whole seconds and can be reset. In both, a new start replaces the running
 * count, and a zero delay times out inside the start call. Expected values depend on Play turning
 * seconds into frames, mostly with a small margin past a tick.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/kit/CommonTimer.h"
#include "ui/kit/CountdownTimer.h"

namespace {

using Kestrelwood::Common::CountdownTimer;
using Toyhouse::Pool::CommonTimer;

class KitTimersTest : public testsupport::WorldTest {
public:
    // Sixty frames make a second, so 2.05 s is 123 frames. Rounding matters because a product just
    // under a whole number would otherwise be cut one frame short.
    void Play(double seconds) { Step(std::llround(seconds * 60)); }
    void Pause(bool paused) { world.Service<engine::Application>().SetPaused(paused); }
};

TEST_F(KitTimersTest, CommonTimerCreateMakesANewNamedObjectEachTime) {
    CommonTimer* first = CommonTimer::Create();
    CommonTimer* second = CommonTimer::Create();
    EXPECT_NE(first, second);
    // The static instance follows the latest Create call, while the first timer stays usable
    // through its own pointer.
    EXPECT_EQ(CommonTimer::_instance.Get(), second);
    EXPECT_EQ(first->GetGameObject()->Name(), "CommonTimer");
    EXPECT_TRUE(first->appQuitTimeStr.empty());
}

TEST_F(KitTimersTest, CommonTimerCountsWholeSecondsOrFramesDown) {
    CommonTimer* timer = CommonTimer::Create();
    std::vector<float> updates;
    int timeouts = 0;
    timer->StartCountDownTimer(
        3, false, [&](float left) { updates.push_back(left); }, [&] { ++timeouts; });
    // CommonTimer reports the starting value from within the start call, before a frame has run.
    // CountdownTimer does not, as its own test shows.
    EXPECT_EQ(updates, std::vector<float>({3}));
    Play(2.05);
    EXPECT_EQ(updates, std::vector<float>({3, 2, 1}));
    EXPECT_EQ(timeouts, 0);
    Play(1.05);
    EXPECT_EQ(updates, std::vector<float>({3, 2, 1, 0}));
    EXPECT_EQ(timeouts, 1);

    // Frame by frame: one second of frames takes one second off.
    CommonTimer* smooth = CommonTimer::Create();
    int smoothTimeouts = 0;
    smooth->StartCountDownTimer(1, true, nullptr, [&] { ++smoothTimeouts; });
    Play(0.5);
    // The tolerance of 0.05 s is three frames, which leaves room for the frame on which the count
    // begins.
    EXPECT_NEAR(smooth->RemainingTime(), 0.5f, 0.05f);
    Play(0.6);
    EXPECT_EQ(smoothTimeouts, 1);
    // Frame steps need not land exactly on zero, so a slightly negative remainder is accepted.
    EXPECT_LE(smooth->RemainingTime(), 0.0f);
}

TEST_F(KitTimersTest, ZeroDelaysEndAtOnce) {
    CommonTimer* common = CommonTimer::Create();
    std::vector<float> updates;
    int commonTimeouts = 0;
    common->StartCountDownTimer(
        0, false, [&](float left) { updates.push_back(left); }, [&] { ++commonTimeouts; });
    EXPECT_EQ(updates, std::vector<float>({0}));
    EXPECT_EQ(commonTimeouts, 1);

    auto* countdown = engine::GameObject::Create("Countdown")->AddComponent<CountdownTimer>();
    int countdownUpdates = 0, countdownTimeouts = 0;
    countdown->StartCountDownTimer(
        0, [&](std::uint64_t) { ++countdownUpdates; }, [&] { ++countdownTimeouts; });
    // With a zero delay CountdownTimer goes straight to the timeout, whereas CommonTimer first
    // reports 0 once.
    EXPECT_EQ(countdownUpdates, 0);
    EXPECT_EQ(countdownTimeouts, 1);
}

TEST_F(KitTimersTest, CommonTimerTakesOnlyWholeSecondsAwayOffOnResume) {
    testsupport::LogCapture log;
    engine::Log::SetAppLogEnabled(true);
    // No count running: frames go on while the simulated app is paused, so only the resume may change it.
    CommonTimer* timer = CommonTimer::Create();
    // Setting the field directly gives the timer a remainder without starting a count that would
    // also lower it.
    timer->downTimer = 10;
    Pause(true);
    EXPECT_FALSE(timer->appQuitTimeStr.empty());
    EXPECT_TRUE(log.Contains("OnApplicationPause Time : "));
    Play(4.7);
    Pause(false);
    EXPECT_TRUE(log.Contains(" minimize duration "));
    // Of the 4.7 s away only 4 whole seconds are charged: 10 - 4 = 6.
    EXPECT_FLOAT_EQ(timer->RemainingTime(), 6.0f);

    // Away for longer than is left: never below zero.
    Pause(true);
    Play(30);
    Pause(false);
    EXPECT_FLOAT_EQ(timer->RemainingTime(), 0.0f);
    engine::Log::SetAppLogEnabled(false);
}

TEST_F(KitTimersTest, ARunningCommonTimerIsChargedForThePauseOnce) {
    struct Case {
        bool isLerp;
        double playToJustBeforeTheEnd;  // after the resume
    };
    // Whole seconds keep the phase of the second under way; frame by frame drops the fraction away.
    constexpr Case kCases[] = {{false, 5.2}, {true, 5.9}};
    // The count also gets frames during the pause, so charging both those and the time away would
    // leave about 2 instead of 6. In whole seconds, 0.7 s of the current second is already used,
    // so the end comes 5.3 s after the resume and 5.2 s is just short of it. Frame by frame
    // restarts from a full 6 s, so 5.9 s is just short.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.isLerp ? "frame by frame" : "whole seconds");
        CommonTimer* timer = CommonTimer::Create();
        int timeouts = 0;
        timer->StartCountDownTimer(10, c.isLerp, nullptr, [&] { ++timeouts; });
        Pause(true);
        Play(4.7);
        Pause(false);
        EXPECT_FLOAT_EQ(timer->RemainingTime(), 6.0f);
        Play(c.playToJustBeforeTheEnd);
        EXPECT_GT(timer->RemainingTime(), 0.0f);
        EXPECT_EQ(timeouts, 0);
        Play(1);
        EXPECT_EQ(timeouts, 1);
    }
}

TEST_F(KitTimersTest, RestartingACommonTimerReplacesTheRunningCount) {
    CommonTimer* timer = CommonTimer::Create();
    int timeouts = 0;
    timer->StartCountDownTimer(10, false, nullptr, [&] { ++timeouts; });
    Play(0.5);
    timer->StartCountDownTimer(10, false, nullptr, [&] { ++timeouts; });
    Play(4.1);
    // The new count ticks four times in 4.1 s, giving 10 - 4 = 6. Had the old one gone on, its
    // four ticks would have brought the value down to 2.
    EXPECT_FLOAT_EQ(timer->RemainingTime(), 6.0f);  // one count, not two stepping the same value
    Play(10);
    EXPECT_EQ(timeouts, 1);

    // A restart from the update callback: the outdated count never times out.
    int firstTimeouts = 0, secondTimeouts = 0;
    bool restarted = false;
    timer->StartCountDownTimer(
        5, false,
        [&](float left) {
            // The first call reports 5 and returns; the call with 4 restarts the timer. The flag
            // is set before the nested start so that a further call could not restart it again.
            if (left > 4 || restarted) return;
            restarted = true;
            // The zero delay times out right here, while the outdated count is still inside its
            // own update. That count must then notice it was replaced, or it would fire its
            // timeout as well.
            timer->StartCountDownTimer(0, false, nullptr, [&] { ++secondTimeouts; });
        },
        [&] { ++firstTimeouts; });
    Play(10);
    EXPECT_TRUE(restarted);
    EXPECT_EQ(secondTimeouts, 1);
    EXPECT_EQ(firstTimeouts, 0);
}

TEST_F(KitTimersTest, CountdownTimerStepsEachRealSecondAndResets) {
    auto* timer = engine::GameObject::Create("Countdown")->AddComponent<CountdownTimer>();
    std::vector<std::uint64_t> updates;
    int timeouts = 0;
    timer->StartCountDownTimer(
        3, [&](std::uint64_t left) { updates.push_back(left); }, [&] { ++timeouts; });
    EXPECT_EQ(timer->RemainigTime(), 3u);
    // Nothing is reported at the start, so the first update comes after one second and carries 2.
    EXPECT_TRUE(updates.empty());
    Play(3.05);
    EXPECT_EQ(updates, std::vector<std::uint64_t>({2, 1, 0}));
    EXPECT_EQ(timeouts, 1);

    timer->StartCountDownTimer(5, nullptr, [&] { ++timeouts; });
    Play(1.05);
    timer->Reset();
    // Reset clears the remainder at once, without waiting for a tick.
    EXPECT_EQ(timer->RemainigTime(), 0u);
    Play(10);
    EXPECT_EQ(timeouts, 1);  // a reset count never times out
}

TEST_F(KitTimersTest, RestartingACountdownReplacesTheRunningCount) {
    auto* timer = engine::GameObject::Create("Countdown")->AddComponent<CountdownTimer>();
    int timeouts = 0;
    timer->StartCountDownTimer(2, nullptr, [&] { ++timeouts; });
    Play(0.5);
    timer->StartCountDownTimer(2, nullptr, [&] { ++timeouts; });
    Play(1.05);
    // The replaced count would have ticked 0.5 s after the restart, and together with the new one
    // would have brought 2 down to 0 by now.
    EXPECT_EQ(timer->RemainigTime(), 1u);  // one count, not two stepping the same value
    Play(1.05);
    EXPECT_EQ(timer->RemainigTime(), 0u);
    EXPECT_EQ(timeouts, 1);
    Play(5);
    // The seconds are unsigned, so one more tick at zero would give a huge number rather than -1.
    // The extra 5 s would expose such a tick.
    EXPECT_EQ(timer->RemainigTime(), 0u);  // never wraps round below zero
}

}  // namespace
