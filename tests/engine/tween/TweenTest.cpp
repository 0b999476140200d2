/*
 * Tests the life of a single tween: its timing, easing, loops, delays, callbacks, playback
 * controls and update modes. Tweens are made through the fixture, mostly as linear moves of one
 * float, so the expected value is simply the fraction of time that has passed. The world is then
 * stepped at 60 frames a second, and the value and the journal of "what@frame" entries are checked
 * at chosen frames. Frame numbers keep counting within a test, so later entries include the steps
 * taken earlier.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "LogCapture.h"
#include "TweenFixture.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::UpdateMode;
using tweentest::TweenFixture;

class TweenTest : public TweenFixture {};

TEST_F(TweenTest, RunsItsDurationOnTheSimulatedClock) {
    FloatTo(1.0f, 0.5).OnComplete(Note("done"));
    Step(15);
    EXPECT_NEAR(value, 0.5f, 1e-5);
    // 29 frames so far, one short of the 30 that 0.5 s takes: completing early would fail here,
    // completing late would fail below.
    Step(14);
    EXPECT_TRUE(journal.empty());
    Step(1);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(journal, Journal{"done@30"});
    EXPECT_EQ(tweens.ActiveCount(), 0u);  // auto-killed
}

TEST_F(TweenTest, UsesTheDefaultEaseUnlessTold) {
    tweens.To<float>(Get(), Set(), 1.0f, 1.0);
    Step(30);
    // 1 - (1 - 0.5) * (1 - 0.5) = 0.75, where a linear ease would give 0.5.
    EXPECT_NEAR(value, 0.75f, 1e-5);  // OutQuad at one half
}

TEST_F(TweenTest, ReadsItsStartValueWhenItsDelayEnds) {
    FloatTo(10.0f, 0.5).SetDelay(0.25).OnStart(Note("start"));
    Step(10);
    value = 4.0f;  // changed by someone else during the delay
    // Frame 15 ends the 0.25 s delay. The start is read now, so the tween goes from 4 and not from
    // the 0 it was created with.
    Step(5);
    EXPECT_EQ(journal, Journal{"start@15"});
    EXPECT_EQ(value, 4.0f);
    Step(15);
    // Halfway from 4 to 10.
    EXPECT_NEAR(value, 7.0f, 1e-4);
    Step(15);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTest, CallbacksFireInTheirDocumentedOrder) {
    auto t = FloatTo(1.0f, 0.0);
    t.OnStart(Note("start")).OnUpdate(Note("update")).OnStepComplete(Note("step"));
    t.OnComplete(Note("complete")).OnKill(Note("kill"));
    // A zero length puts the whole life of the tween, from start to kill, into one step.
    Step();
    EXPECT_EQ(journal, (Journal{"start@1", "update@1", "step@1", "complete@1", "kill@1"}));
    EXPECT_EQ(value, 1.0f);
}

// Times that are not numbers (a length from 0 / 0) count as 0 s and the time scale keeps its value, each
// with a log line, so the tween still ends on its frame.
TEST_F(TweenTest, TimesThatAreNotNumbersStillLetTheTweenEnd) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double endless = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        std::function<engine::TweenHandle()> make;
        std::string done;
    };
    const Case cases[] = {
        {"duration", [this] { return FloatTo(1.0f, nan); }, "done@1"},
        {"endless duration", [this] { return FloatTo(1.0f, endless); }, "done@1"},
        {"delay", [this] { return FloatTo(1.0f, 0.5).SetDelay(nan); }, "done@30"},
        {"loop delay", [this] { return FloatTo(1.0f, 0.25).SetLoops(2).SetLoopDelay(nan); }, "done@30"},
        {"time scale", [this] { return FloatTo(1.0f, 0.5).SetTimeScale(nan); }, "done@30"},
    };
    // The cases share one world, so each clears the journal and the value, and counts its frames
    // from its own start.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log;
        journal.clear();
        value = 0.0f;
        const long long start = Frame();
        // Cases whose bad time is a delay or a scale still take their 0.5 s and end on frame 30. A
        // bad duration counts as zero and ends on the first step.
        c.make().OnComplete([this, start] { journal.push_back("done@" + std::to_string(Frame() - start)); });
        Step(40);
        EXPECT_EQ(journal, Journal{c.done});
        EXPECT_EQ(value, 1.0f);
        // One line for each bad time: it must not be logged again on the frames that follow.
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

TEST_F(TweenTest, ZeroDurationMadeDuringUpdateCompletesInThatFrame) {
    struct Starter : engine::Component {
        std::function<void()> start;
        void Update() override {
            // The member is emptied before the call, so the action runs once and not on every
            // later Update.
            if (start) std::exchange(start, nullptr)();
        }
    };
    auto* starter = engine::GameObject::Create("starter")->AddComponent<Starter>();
    Step(2);
    starter->start = [&] { FloatTo(3.0f, 0.0).OnComplete(Note("done")); };
    Step();
    // Made in Update of frame 3 and done on the same frame, which shows that normal tweens are
    // advanced after Update.
    EXPECT_EQ(journal, Journal{"done@3"});
    EXPECT_EQ(value, 3.0f);
}

TEST_F(TweenTest, KilledTweenRunsNoFurtherCallback) {
    // The handle is captured by reference and used inside its own callback, so it must be a named
    // variable that outlives the steps below.
    engine::TweenHandle t = FloatTo(1.0f, 0.0);
    t.OnUpdate([&] {
         journal.push_back("update");
         t.Kill();
     })
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    Step(3);
    // Killing from OnUpdate cuts off the step and complete callbacks that would have followed in
    // the same frame. OnKill still runs.
    EXPECT_EQ(journal, (Journal{"update", "kill@1"}));
    EXPECT_FALSE(t.IsActive());
}

// One sample of a looping tween: the value expected on a frame for a kind of loop.
struct LoopCase {
    LoopType type;
    long long frame;
    float expected;
};

TEST_F(TweenTest, EachLoopKindPlaysItsLoops) {
    // 0 -> 1 in 0.5 s, linear, three loops: loop ends on frames 30, 60 and 90.
    const LoopCase cases[] = {
        {LoopType::Restart, 15, 0.5f},     {LoopType::Restart, 30, 1.0f},     {LoopType::Restart, 45, 0.5f},
        {LoopType::Restart, 60, 1.0f},     {LoopType::Restart, 90, 1.0f},     {LoopType::Yoyo, 30, 1.0f},
        {LoopType::Yoyo, 45, 0.5f},        {LoopType::Yoyo, 60, 0.0f},        {LoopType::Yoyo, 75, 0.5f},
        {LoopType::Yoyo, 90, 1.0f},        {LoopType::Incremental, 30, 1.0f}, {LoopType::Incremental, 45, 1.5f},
        {LoopType::Incremental, 60, 2.0f}, {LoopType::Incremental, 90, 3.0f}, {LoopType::Incremental, 120, 3.0f},
    };
    for (const auto& c : cases) {
        // A new world for every case, so the frame count and the value both start from zero.
        engine::World w;
        auto& manager = engine::TweenManager::Of(w);
        float v = 0.0f;
        manager.To<float>([&] { return v; }, [&](const float& x) { v = x; }, 1.0f, 0.5)
            .SetEase(Ease::Linear)
            .SetLoops(3, c.type);
        // At frame 45, halfway through the second loop, the kinds differ: Restart and Yoyo both
        // pass 0.5, one going up and one down, while Incremental has 1 + 0.5. Frame 60 tells the
        // first two apart: 1 against 0.
        w.StepFrames(c.frame);
        EXPECT_NEAR(v, c.expected, 1e-4) << "loop type " << static_cast<int>(c.type) << " frame " << c.frame;
    }
}

TEST_F(TweenTest, StepCompleteOnEveryLoopAndCompleteOnce) {
    FloatTo(1.0f, 0.5).SetLoops(3, LoopType::Yoyo).OnStepComplete(Note("step")).OnComplete(Note("done"));
    Step(100);
    // The last loop reports its step before the completion, both on frame 90. The ten further
    // steps add nothing.
    EXPECT_EQ(journal, (Journal{"step@30", "step@60", "step@90", "done@90"}));
}

TEST_F(TweenTest, EasingIsMirroredOnTheWayBackOfAYoyo) {
    tweens.To<float>(Get(), Set(), 1.0f, 1.0).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    // 75 frames are 1.25 s. The way back has used a quarter, so the factor is 0.75 and the value
    // 0.75 * 0.75 = 0.5625. Easing the return as a fresh move would give 1 - 0.0625 instead.
    Step(75);  // a quarter into the way back: the value of InQuad at 3/4
    EXPECT_NEAR(value, 0.5625f, 1e-4);
}

TEST_F(TweenTest, LoopDelayShowsTheLoopStartBeforeEachLoop) {
    FloatTo(1.0f, 0.5).SetLoops(2, LoopType::Restart).SetLoopDelay(0.25).OnComplete(Note("done"));
    // Every loop is a 15 frame wait and a 30 frame move: waits at 0 to 15 and 45 to 60, moves at
    // 15 to 45 and 60 to 90. Frame 52 falls in the second wait, where the value is already back at
    // 0.
    const std::pair<long long, float> expected[] = {{15, 0.0f}, {30, 0.5f}, {45, 1.0f}, {52, 0.0f}, {75, 0.5f}};
    long long at = 0;
    for (const auto& [frame, v] : expected) {
        // Steps by the difference, because the table holds absolute frames.
        Step(frame - at);
        at = frame;
        EXPECT_NEAR(value, v, 1e-4) << "frame " << frame;
    }
    Step(15);
    EXPECT_EQ(journal, Journal{"done@90"});
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    FloatTo(1.0f, 0.1).SetLoops(-1, LoopType::Incremental).OnComplete(Note("done"));
    Step(600);
    // 600 frames are 10 s, which holds 100 loops of 0.1 s, each adding 1.
    EXPECT_NEAR(value, 100.0f, 1e-3);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(tweens.ActiveCount(), 1u);
}

TEST_F(TweenTest, FromPlaysFromTheGivenValueAndAppliesItAtOnce) {
    value = 5.0f;
    // From swaps the ends: the given 2 becomes the start and is written at once, and the current 5
    // becomes the end.
    FloatTo(2.0f, 0.5).From();
    EXPECT_EQ(value, 2.0f);
    Step(30);
    EXPECT_EQ(value, 5.0f);

    FloatTo(3.0f, 0.5).From(true);  // relative: from 5 + 3
    EXPECT_EQ(value, 8.0f);
    Step(30);
    EXPECT_EQ(value, 5.0f);
}

TEST_F(TweenTest, RelativeEndCountsFromTheStart) {
    value = 2.0f;
    FloatTo(3.0f, 0.5).SetRelative();
    // The end is the start plus the given value: 2 + 3 = 5.
    Step(30);
    EXPECT_EQ(value, 5.0f);
}

TEST_F(TweenTest, CreatedPausedWaitsForPlay) {
    auto t = FloatTo(1.0f, 0.5).Pause();
    // As many steps as the whole tween takes, so any time counted while paused would show in the
    // value.
    Step(30);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Step(15);
    EXPECT_NEAR(value, 0.5f, 1e-5);
    t.Pause();
    // A pause in mid-run holds the value, again for longer than the tween would have needed to
    // finish.
    Step(100);
    EXPECT_NEAR(value, 0.5f, 1e-5);
}

TEST_F(TweenTest, RestartRewindAndCompleteWithAutoKillOff) {
    // Without auto-kill the tween stays with the manager after completing, which is what lets the
    // same handle be restarted below.
    auto t = FloatTo(1.0f, 0.5).SetAutoKill(false).OnStart(Note("start")).OnComplete(Note("done"));
    Step(30);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    t.Restart();
    EXPECT_EQ(value, 0.0f);  // the original start, not the end it reached
    Step(15);
    EXPECT_NEAR(value, 0.5f, 1e-5);
    t.Rewind();
    EXPECT_EQ(value, 0.0f);
    Step(10);
    EXPECT_EQ(value, 0.0f);  // rewinding pauses
    // Frame 55 is 30 + 15 + 10. The rewind took the tween back before its start, so completing it
    // from there reports start again and then done.
    t.Complete();
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(journal, (Journal{"start@1", "done@30", "start@31", "start@55", "done@55"}));
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndFirst) {
    auto t = FloatTo(1.0f, 0.5).OnComplete(Note("done")).OnKill(Note("kill"));
    Step(5);
    // Both callbacks run inside this call, on frame 5, with completion before the kill.
    t.Kill(true);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(journal, (Journal{"done@5", "kill@5"}));

    journal.clear();
    auto u = FloatTo(0.0f, 0.5).OnComplete(Note("done")).OnKill(Note("kill"));
    Step(5);
    const float reached = value;
    // A plain kill leaves the value where the tween had brought it and skips OnComplete. The frame
    // count goes on from the first half, hence kill@10.
    u.Kill();
    Step(60);
    EXPECT_EQ(value, reached);
    EXPECT_EQ(journal, Journal{"kill@10"});
}

TEST_F(TweenTest, IndependentTweensIgnoreTheTimeScale) {
    float scaled = 0.0f;
    float independent = 0.0f;
    tweens.To<float>([&] { return scaled; }, [&](const float& v) { scaled = v; }, 1.0f, 0.5)
        .SetEase(Ease::Linear)
        .OnComplete(Note("scaled"));
    tweens.To<float>([&] { return independent; }, [&](const float& v) { independent = v; }, 1.0f, 0.5)
        .SetEase(Ease::Linear)
        .SetUpdate(true)
        .OnComplete(Note("independent"));
    world.GetClock().SetTimeScale(0.5);
    // At half speed 30 frames give the scaled tween 0.25 s, half of its way, while the independent
    // one has had its full 0.5 s and ends.
    Step(30);
    EXPECT_NEAR(scaled, 0.5f, 1e-5);
    world.GetClock().SetTimeScale(0.0);
    Step(30);
    EXPECT_NEAR(scaled, 0.5f, 1e-5);
    world.GetClock().SetTimeScale(1.0);
    Step(30);
    // The scaled tween gained 0.25 s by frame 30 and nothing up to frame 60, then needs 15 frames
    // at full speed for the rest: frame 75.
    EXPECT_EQ(journal, (Journal{"independent@30", "scaled@75"}));
}

TEST_F(TweenTest, PerTweenTimeScaleSpeedsItUp) {
    FloatTo(1.0f, 1.0).SetTimeScale(2.0).OnComplete(Note("done"));
    // The tween's own scale of 2 fits its 1 s into 0.5 s, or 30 frames.
    Step(30);
    EXPECT_EQ(journal, Journal{"done@30"});
}

TEST_F(TweenTest, FixedTweensStepWithTheFixedClock) {
    FloatTo(1.0f, 0.1).SetUpdate(UpdateMode::Fixed).OnComplete(Note("done"));
    Step(5);  // four 20 ms steps by 83 ms
    EXPECT_NEAR(value, 0.8f, 1e-5);
    Step(1);
    // Six frames make 100 ms, which allows the fifth 20 ms step and so completes the 0.1 s tween.
    EXPECT_EQ(journal, Journal{"done@6"});
}

TEST_F(TweenTest, IndependentFixedTweensGoOnWhileTheTimeScaleIsZero) {
    world.GetClock().SetTimeScale(0.0);
    FloatTo(1.0f, 0.2).SetUpdate(UpdateMode::Fixed, true).OnComplete(Note("fade"));
    // Same length and mode but tied to the scaled clock, which stands still, so its callback must
    // be missing from the journal.
    FloatTo(1.0f, 0.2).SetUpdate(UpdateMode::Fixed).OnComplete(Note("scaled"));
    Step(20);
    EXPECT_EQ(journal, Journal{"fade@12"});
}

TEST_F(TweenTest, LateTweensRunAfterLateUpdate) {
    // Records both values from inside LateUpdate, the point in the frame that separates normal
    // tweens from late ones.
    struct Watcher : engine::Component {
        const float* normal = nullptr;
        const float* late = nullptr;
        std::vector<std::pair<float, float>> seen;
        void LateUpdate() override { seen.emplace_back(*normal, *late); }
    };
    float late = 0.0f;
    FloatTo(1.0f, 1.0);
    tweens.To<float>([&] { return late; }, [&](const float& v) { late = v; }, 1.0f, 1.0)
        .SetEase(Ease::Linear)
        .SetUpdate(UpdateMode::Late);
    auto* watcher = engine::GameObject::Create("watcher")->AddComponent<Watcher>();
    // The watcher reads through these pointers in LateUpdate, so they must be set before the first
    // step.
    watcher->normal = &value;
    watcher->late = &late;
    Step(2);
    ASSERT_EQ(watcher->seen.size(), 2u);
    EXPECT_NEAR(watcher->seen[0].first, 1.0f / 60.0f, 1e-6);  // normal: already moved this frame
    EXPECT_EQ(watcher->seen[0].second, 0.0f);                 // late: moves after LateUpdate
    // On the second frame LateUpdate sees the move that the late tween made at the end of the
    // first: it trails by one frame.
    EXPECT_NEAR(watcher->seen[1].second, 1.0f / 60.0f, 1e-6);
}

TEST_F(TweenTest, GenericValueKindsTweenAxisByAxis) {
    tweentest::Vec3 position{1, 2, 3};
    tweentest::Rgba colour{1, 1, 1, 1};
    int count = 0;
    tweens
        .To<tweentest::Vec3>([&] { return position; }, [&](const tweentest::Vec3& v) { position = v; },
                             tweentest::Vec3{3, 2, -1}, 0.5)
        .SetEase(Ease::Linear);
    tweens
        .To<tweentest::Rgba>([&] { return colour; }, [&](const tweentest::Rgba& v) { colour = v; },
                             tweentest::Rgba{0, 1, 0, 0.5f}, 0.5)
        .SetEase(Ease::Linear);
    tweens.To<int>([&] { return count; }, [&](const int& v) { count = v; }, 10, 0.5).SetEase(Ease::Linear);
    // Halfway on each axis: z goes from 3 to -1 and passes 1, alpha goes from 1 to 0.5 and passes
    // 0.75, and the int passes 5.
    Step(15);
    EXPECT_NEAR(position.x, 2.0f, 1e-5);
    EXPECT_NEAR(position.z, 1.0f, 1e-5);
    EXPECT_NEAR(colour.r, 0.5f, 1e-5);
    EXPECT_NEAR(colour.a, 0.75f, 1e-5);
    EXPECT_EQ(count, 5);
    Step(15);
    EXPECT_EQ(position.x, 3.0f);
    EXPECT_EQ(colour.g, 1.0f);
    EXPECT_EQ(count, 10);
}

TEST_F(TweenTest, GotoMovesWithoutCallbacks) {
    // Paused at creation, so the value can change through Goto alone: the world is not stepped in
    // this test.
    auto t = FloatTo(1.0f, 1.0).OnStart(Note("start")).Pause();
    t.Goto(0.25);
    EXPECT_NEAR(value, 0.25f, 1e-6);
    // Goto may also move backwards, and its second argument sets the tween playing from the new
    // place.
    t.Goto(0.1, true);
    EXPECT_NEAR(value, 0.1f, 1e-6);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(t.IsPlaying());
}

}  // namespace
