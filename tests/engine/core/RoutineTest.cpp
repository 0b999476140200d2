/*
 * Tests coroutines that components own and the world resumes frame by frame. StartCoroutine runs a
 * routine at once up to its first wait, so records begin at frame 0 or with a count already
 * raised; later Steps resume the routines whose wait has ended. Tests note frame numbers, counts
 * or text along the way and compare them at the end, covering when waits end, what stops a routine
 * and how routines nest. Expected frames follow from 60 frames per second.
 */
#include <gtest/gtest.h>

#include <memory>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Wait.h"

namespace {

using engine::Routine;
using engine::Wait;

class Host : public engine::Component {};

class RoutineTest : public testsupport::WorldTest {
protected:
    Host* MakeHost(const char* name = "host") { return engine::GameObject::Create(name)->AddComponent<Host>(); }

    // Notes the frame at each step of the routine.
    Routine Record(std::vector<long long>& frames, Wait wait) {
        // The vector is held by reference and must outlive the routine, while wait is a by-value
        // parameter and lives in the coroutine's own frame.
        frames.push_back(world.GetClock().FrameCount());
        co_await wait;
        frames.push_back(world.GetClock().FrameCount());
    }
};

struct WaitCase {
    const char* name;
    // A factory rather than a finished Wait, so each Wait is made while its test runs and not when
    // the table is built.
    std::function<Wait()> wait;
    long long resumeFrame;  // started before frame 1
    // Lets GoogleTest show a failing case by its name instead of dumping the struct's bytes.
    friend void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }
};

class WaitTable : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitTable, ResumesOnTheExpectedFrame) {
    std::vector<long long> frames;
    MakeHost()->StartCoroutine(Record(frames, GetParam().wait()));
    ASSERT_EQ(frames, std::vector<long long>{0});  // runs to its first wait inside StartCoroutine
    // 200 frames reach well past the latest resume in the table, frame 90.
    Step(200);
    EXPECT_EQ(frames, (std::vector<long long>{0, GetParam().resumeFrame}));
}

// Started at frame 0, a one-second wait ends at frame 60 and half a second of real time at frame
// 30. Zero seconds still gives up one frame. The condition waits resume in the very frame their
// condition turns: Until at 90, While at 7.
INSTANTIATE_TEST_SUITE_P(
    Waits, WaitTable,
    ::testing::Values(
        WaitCase{"NextFrame", [] { return Wait::NextFrame(); }, 1},
        WaitCase{"ZeroSeconds", [] { return Wait::Seconds(0); }, 1},
        WaitCase{"OneSecond", [] { return Wait::Seconds(1.0); }, 60},
        WaitCase{"HalfSecondRealtime", [] { return Wait::Realtime(0.5); }, 30},
        WaitCase{"EndOfFrame", [] { return Wait::EndOfFrame(); }, 1},
        WaitCase{"FixedStep", [] { return Wait::FixedStep(); }, 2},  // the first step is in frame 2
        WaitCase{"UntilFrame90",
                 [] { return Wait::Until([] { return engine::World::Current()->GetClock().FrameCount() >= 90; }); },
                 90},
        WaitCase{"WhileBeforeFrame7",
                 [] { return Wait::While([] { return engine::World::Current()->GetClock().FrameCount() < 7; }); }, 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, ScaledWaitFollowsTimeScaleRealtimeWaitDoesNot) {
    std::vector<long long> scaled, real;
    auto* host = MakeHost();
    world.GetClock().SetTimeScale(0.5);
    host->StartCoroutine(Record(scaled, Wait::Seconds(1.0)));
    host->StartCoroutine(Record(real, Wait::Realtime(1.0)));
    Step(200);
    // Half speed stretches one scaled second to 120 frames, while the realtime wait still ends at
    // 60.
    EXPECT_EQ(scaled, (std::vector<long long>{0, 120}));
    EXPECT_EQ(real, (std::vector<long long>{0, 60}));
}

TEST_F(RoutineTest, DisablingOrDestroyingTheOwnerStopsTheRoutineForGood) {
    auto* host = MakeHost();
    int ticks = 0;
    // The coroutine reaches ticks through the closure, so the lambda object must stay alive as
    // long as a routine started from it can still run.
    auto ticker = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await Wait::NextFrame();
        }
    };
    host->StartCoroutine(ticker());
    Step(3);
    // One tick inside StartCoroutine plus one in each of three frames.
    EXPECT_EQ(ticks, 4);
    host->SetEnabled(false);
    // Enabling the component again does not bring the routine back, so ticks stays at 4 over the
    // next three frames.
    host->SetEnabled(true);
    Step(3);
    EXPECT_EQ(ticks, 4);

    host->StartCoroutine(ticker());
    host->GetGameObject()->SetActive(false);
    Step();
    // The fifth tick comes from StartCoroutine itself; switching the object off ends the routine
    // before the Step can resume it.
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveComponentIsRefused) {
    auto* host = MakeHost();
    host->SetEnabled(false);
    int ran = 0;
    auto routine = [&]() -> Routine {
        ++ran;
        co_return;
    };
    // The handle tests false, and not even the code before a first wait is run.
    EXPECT_FALSE(host->StartCoroutine(routine()));
    EXPECT_EQ(ran, 0);
}

TEST_F(RoutineTest, StopCoroutineAndStopAllFromInsideAndOutside) {
    auto* host = MakeHost();
    std::vector<std::string> log;
    auto named = [&](std::string name) -> Routine {
        for (int i = 0;; ++i) {
            log.push_back(name + std::to_string(i));
            co_await Wait::NextFrame();
        }
    };
    auto a = host->StartCoroutine(named("a"));
    // The returned handle is not kept, and the routine runs on without it.
    host->StartCoroutine(named("b"));
    Step();
    host->StopCoroutine(a);
    EXPECT_FALSE(world.Routines().IsRunning(a));
    Step();
    auto selfStopping = [&]() -> Routine {
        log.push_back("stopping all");
        host->StopAllCoroutines();
        log.push_back("after stop");  // the routine finishes this step, then is gone
        co_await Wait::NextFrame();
        log.push_back("never");
    };
    host->StartCoroutine(selfStopping());
    Step(2);
    // b2 appears because only a was stopped by then; StopAllCoroutines ends b before it can log
    // b3.
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0", "a1", "b1", "b2", "stopping all", "after stop"}));
}

TEST_F(RoutineTest, NestedRoutinesResumeTheParentWhenTheChildEnds) {
    auto* host = MakeHost();
    std::vector<std::string> log;
    auto child = [&](int frames) -> Routine {
        log.push_back("child start " + std::to_string(world.GetClock().FrameCount()));
        for (int i = 0; i < frames; ++i) co_await Wait::NextFrame();
        log.push_back("child end " + std::to_string(world.GetClock().FrameCount()));
    };
    auto parent = [&]() -> Routine {
        co_await child(0);  // finishes at once: the parent does not suspend
        log.push_back("parent after instant child " + std::to_string(world.GetClock().FrameCount()));
        co_await child(3);
        log.push_back("parent end " + std::to_string(world.GetClock().FrameCount()));
    };
    host->StartCoroutine(parent());
    Step(5);
    // The second child starts in frame 0 and waits three frames. The parent goes on in frame 3
    // itself, so nesting costs no extra frame.
    EXPECT_EQ(log, (std::vector<std::string>{"child start 0", "child end 0", "parent after instant child 0",
                                             "child start 0", "child end 3", "parent end 3"}));
}

TEST_F(RoutineTest, WaitingForAnotherRoutineAndAnOperation) {
    auto* host = MakeHost();
    struct Flag : engine::AsyncOperation {
        bool done = false;
        bool IsDone() const override { return done; }
    };
    auto op = std::make_shared<Flag>();
    long long opFrame = -1, otherFrame = -1;
    auto sleeper = [&]() -> Routine { co_await Wait::Seconds(0.5); };
    auto other = host->StartCoroutine(sleeper());
    auto waiter = [&](engine::Coroutine target) -> Routine {
        co_await Wait::For(target);
        otherFrame = world.GetClock().FrameCount();
        co_await Wait::For(op);
        opFrame = world.GetClock().FrameCount();
    };
    host->StartCoroutine(waiter(other));
    Step(40);
    // The sleeper's 0.5 s end at frame 30, and the waiter resumes in that same frame.
    EXPECT_EQ(otherFrame, 30);
    op->done = true;
    Step();
    // The flag is set after frame 40 has run, so frame 41 is the first to see it.
    EXPECT_EQ(opFrame, 41);
}

TEST_F(RoutineTest, ARoutineStartedOnAnotherComponentBelongsToIt) {
    auto* a = MakeHost("a");
    auto* b = MakeHost("b");
    int ticks = 0;
    auto ticker = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await Wait::NextFrame();
        }
    };
    b->StartCoroutine(ticker());
    engine::Object::Destroy(a->GetGameObject());
    Step(2);
    // Destroying a takes nothing from b's routine: one tick at the start plus two frames give 3.
    EXPECT_EQ(ticks, 3);
    engine::Object::Destroy(b->GetGameObject());
    Step(2);
    EXPECT_EQ(ticks, 4);  // it ran in the frame b was destroyed at the end of
}

TEST_F(RoutineTest, LocalsOfAStoppedRoutineAreDestroyed) {
    auto* host = MakeHost();
    auto token = std::make_shared<int>(1);
    std::weak_ptr<int> watch = token;
    // The lambda captures nothing and takes the pointer by value, so after the move below the
    // coroutine's frame holds the only strong reference. The weak pointer then tells whether that
    // frame still exists.
    auto holder = [](std::shared_ptr<int> held) -> Routine {
        co_await Wait::Seconds(100);
        (void)held;
    };
    host->StartCoroutine(holder(std::move(token)));
    Step();
    EXPECT_FALSE(watch.expired());
    host->StopAllCoroutines();
    // Stopping destroys the suspended frame at once, with no Step needed, although the code after
    // the wait never ran.
    EXPECT_TRUE(watch.expired());
}

TEST_F(RoutineTest, InvokesSurviveStopAllCoroutines) {
    auto* host = MakeHost();
    bool called = false;
    // Named calls are kept apart from coroutines, so stopping all coroutines leaves this one
    // pending; 0.1 s is 6 frames.
    host->Invoke("Later", 0.1, [&] { called = true; });
    host->StopAllCoroutines();
    Step(6);
    EXPECT_TRUE(called);
}

}  // namespace
