/*
 * Checks how a RunLoop drives a world until a bound, an awaited scene or a quit request ends the
 * run, and which exit code it returns. Small components act from inside the frames: they ask to
 * quit, read the deadline or move a fake clock. The run destroys the world's objects, so what a
 * test wants to learn from them is kept outside the world.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "HookRecorder.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "engine/app/Application.h"
#include "engine/app/RunLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/storage/PreferenceStore.h"

namespace {

using engine::GameObject;
using engine::RunLoop;
using testing::ElementsAre;
using testsupport::HookRecorder;

// Writes a preference on its way out, so the test can see the store flushed after the destroys.
class FarewellWriter : public engine::Component {
protected:
    void OnDestroy() override { GetWorld().Service<engine::PreferenceStore>().SetString("farewell", "written"); }
};

class Quitter : public engine::Component {
public:
    // Frames count from 1 and the count includes the running frame: with 7 the run ends at 7
    // frames, and the default 0 matches none.
    long long atFrame = 0;
    int code = 0;

protected:
    void Update() override {
        if (GetWorld().GetClock().FrameCount() == atFrame) engine::Application::Current()->Quit(code);
    }
};

class RunLoopTest : public testing::Test {
protected:
    void SetUp() override {
        world.Service<engine::Application>().SetPersistentDataPath(dir.Path());
        engine::SceneRegistry::Register("Menu", [] { GameObject::Create("menu root"); });
    }
    // The registry is static and not part of the world, so the scene would otherwise stay
    // registered after the test.
    void TearDown() override { engine::SceneRegistry::Unregister("Menu"); }

    long long Frames() const { return world.GetClock().FrameCount(); }

    // Declared before the world, so the folder is still there while the world is being destroyed.
    testsupport::TempDir dir;
    engine::World world;
    std::vector<std::string> journal;
};

TEST_F(RunLoopTest, AQuitAtTheBoundRunsQuitHooksThenDisablesAndDestroysThenSaves) {
    auto* a = GameObject::Create("a");
    a->AddComponent<HookRecorder>(journal, "a")->recordUpdates = false;
    a->AddComponent<FarewellWriter>();
    auto* b = GameObject::Create("b", a->GetTransform());
    b->AddComponent<HookRecorder>(journal, "b")->recordUpdates = false;
    journal.clear();

    EXPECT_EQ(RunLoop({.frames = 3}).Run(world), 0);

    EXPECT_EQ(Frames(), 3);
    // The hooks go through both objects stage by stage, parent before child, so neither is
    // disabled or destroyed before both have heard of the quit.
    EXPECT_THAT(journal, ElementsAre("a.Start", "b.Start", "a.Quit", "b.Quit", "a.OnDisable", "b.OnDisable",
                                     "a.OnDestroy", "b.OnDestroy"));
    EXPECT_TRUE(world.IsShutDown());
    EXPECT_EQ(world.ObjectCount(), 0u);
    // A second store on the same folder sees what reached the disk, so the value proves the save
    // came after OnDestroy.
    engine::PreferenceStore reopened(dir.Path());
    EXPECT_EQ(reopened.GetString("farewell"), "written");
}

struct BoundCase {
    const char* name;
    RunLoop::Bounds bounds;
    long long menuAtFrame;  // 0: never loaded
    long long quitAtFrame;  // 0: never asked
    int expectedCode;
    long long expectedFrames;
};

class RunLoopBounds : public RunLoopTest, public testing::WithParamInterface<BoundCase> {};

TEST_P(RunLoopBounds, StopsAtTheFirstBoundReached) {
    const BoundCase& c = GetParam();
    auto* driver = GameObject::Create("driver");
    auto* quitter = driver->AddComponent<Quitter>();
    quitter->atFrame = c.quitAtFrame;
    quitter->code = 3;
    // Loading Menu would otherwise destroy the driver and the Quitter on it.
    engine::Object::DontDestroyOnLoad(driver);
    if (c.menuAtFrame > 0) {
        // The load is asked for in the middle of a frame and must count for that same frame: asked
        // for on frame 20, it ends the run at 20, even when 20 is also the frame bound.
        world.AddPhaseHook(engine::FramePhase::Tweens, [this, at = c.menuAtFrame] {
            if (Frames() == at) world.Service<engine::SceneManager>().LoadScene("Menu");
        });
    }
    testsupport::LogCapture log;
    EXPECT_EQ(RunLoop(c.bounds).Run(world), c.expectedCode);
    EXPECT_EQ(Frames(), c.expectedFrames);
}

// Simulated time advances by a sixtieth of a second per frame, so 1.5 seconds are 90 frames. A run
// that ends without its awaited scene returns kMissedScene, but a nonzero quit code is kept:
// quitting with 3 on frame 12 gives 3.
INSTANTIATE_TEST_SUITE_P(
    , RunLoopBounds,
    testing::Values(
        BoundCase{"Frames", {.frames = 10}, 0, 0, 0, 10}, BoundCase{"SimulatedSeconds", {.seconds = 1.5}, 0, 0, 0, 90},
        BoundCase{"FramesBeforeSeconds", {.seconds = 10.0, .frames = 5}, 0, 0, 0, 5},
        BoundCase{"SceneReached", {.frames = 100, .untilScene = "Menu"}, 20, 0, 0, 20},
        BoundCase{"SceneReachedOnItsLastFrame", {.frames = 20, .untilScene = "Menu"}, 20, 0, 0, 20},
        BoundCase{"SceneMissed", {.frames = 30, .untilScene = "Menu"}, 40, 0, RunLoop::kMissedScene, 30},
        BoundCase{"OtherSceneOnly", {.seconds = 1.0, .untilScene = "Elsewhere"}, 10, 0, RunLoop::kMissedScene, 60},
        BoundCase{"QuitRequest", {.frames = 100}, 0, 7, 3, 7}, BoundCase{"QuitWithoutBounds", {}, 0, 12, 3, 12},
        BoundCase{"QuitBeforeTheScene", {.untilScene = "Menu"}, 50, 12, 3, 12}),
    [](const auto& info) { return std::string(info.param.name); });

// Reads what the clock says is left of the run on the first frame, into a value that outlives the run (whose
// end destroys every object).
class DeadlineReader : public engine::Component {
public:
    double* left = nullptr;

protected:
    void Update() override {
        // The starting value -1 marks a deadline not read yet; the first reading replaces it and
        // later frames leave it alone.
        if (left && *left < 0) *left = GetWorld().GetClock().RealSecondsLeft();
    }
};

TEST(RunLoopDeadlineTest, TheBoundsSetTheRunDeadlineForTheRunOnly) {
    constexpr double kNone = std::numeric_limits<double>::infinity();
    // Frames are turned into seconds at 60 a second and the nearer bound wins: 30 frames are 0.5
    // seconds, sooner than 5. A bound of zero frames still runs one, or left would stay at -1.
    const struct {
        RunLoop::Bounds bounds;
        double left;
    } cases[] = {
        {{.seconds = 2.0}, 2.0}, {{.frames = 60}, 1.0}, {{.seconds = 5.0, .frames = 30}, 0.5}, {{.frames = 0}, 0}};
    for (const auto& c : cases) {
        testsupport::TempDir dir;
        engine::World world;
        world.Service<engine::Application>().SetPersistentDataPath(dir.Path());
        double left = -1;
        GameObject::Create("reader")->AddComponent<DeadlineReader>()->left = &left;
        RunLoop(c.bounds).Run(world);
        EXPECT_NEAR(left, c.left, 0.25);  // real time passes while the frames run
        EXPECT_EQ(world.GetClock().RealSecondsLeft(), kNone) << "the deadline ends with the run";
    }
}

// Real time that moves only when the clock sleeps or a test moves it.
class SteppedRealTime : public engine::RealTimeSource {
public:
    double now = 0;
    double Now() override { return now; }
    // Taking the later of the two keeps time from running backwards when the moment asked for has
    // already passed.
    void SleepUntil(double seconds) override { now = std::max(now, seconds); }
};

// Holds its frame for a while on the given frame, as a request that waits for the network would.
class FrameHolder : public engine::Component {
public:
    SteppedRealTime* real = nullptr;
    long long atFrame = 0;
    double seconds = 0;

protected:
    void Update() override {
        if (GetWorld().GetClock().FrameCount() == atFrame) real->now += seconds;
    }
};

TEST(RunLoopRealtimeTest, AFrameThatWaitedCountsInFullTowardsTheSecondsBound) {
    testsupport::TempDir dir;
    SteppedRealTime real;
    engine::World world(engine::Clock::Mode::Realtime, real);
    world.Service<engine::Application>().SetPersistentDataPath(dir.Path());
    auto* holder = GameObject::Create("holder")->AddComponent<FrameHolder>();
    holder->real = &real;
    holder->atFrame = 3;
    holder->seconds = 5.0;
    EXPECT_EQ(RunLoop({.seconds = 1.0}).Run(world), 0);
    EXPECT_EQ(world.GetClock().FrameCount(), 3) << "the frame that waited ends the run";
    // Two ordinary frames of about 0.017 seconds and the wait of 5 come to about 5.03, so the loop
    // added no long sleep afterwards.
    EXPECT_LT(real.now, 5.2);
}

TEST_F(RunLoopTest, AQuitWithCodeZeroBeforeTheAwaitedSceneStillFails) {
    auto* quitter = GameObject::Create("driver")->AddComponent<Quitter>();
    // The code stays 0, which would read as success; the scene that never came has to turn it into
    // a failure.
    quitter->atFrame = 4;
    testsupport::LogCapture log;
    EXPECT_EQ(RunLoop({.untilScene = "Menu"}).Run(world), RunLoop::kMissedScene);
}

}  // namespace
