#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ProcessState.h"
#include "engine/core/World.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace testsupport {

// A fresh world on the simulated clock for each test, with the steps and the finger of a player: taps,
// drags and holds go through the real input path (the engine's input, then the event system), at screen
// points or at the centre of an object on the screen. What the test leaves in the process goes with it:
// the run's statics when the world ends, then the scene and template tables and the environment.
class WorldTest : public ::testing::Test {
public:
    static constexpr double kFramesPerSecond = 60.0;

    void Step(long long frames = 1) { world.StepFrames(frames); }
    long long Frame() const { return world.GetClock().FrameCount(); }
    // The frames of `seconds` of simulated time, rounded to the nearest frame.
    void Seconds(double seconds);
    // Steps until `done` holds, at most `maxFrames` frames; whether it came to hold.
    bool StepUntil(const std::function<bool()>& done, long long maxFrames = 600);

    // The finger, one frame per step: down, moves, up.
    void Press(engine::Vector2 at);
    void MoveTo(engine::Vector2 at);
    void Release(engine::Vector2 at);
    void Tap(engine::Vector2 at);
    // Down at `from`, `steps` moves to `to` (one a frame), up there.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 4);
    // Down at `at`, still for `seconds`, up.
    void Hold(engine::Vector2 at, double seconds);
    void PressKey(std::string_view key);

    // The centre of an object on the screen; fails the test when it is not on the screen.
    engine::Vector2 CentreOf(const engine::GameObject& object);
    void Tap(const engine::GameObject& object);
    void Drag(const engine::GameObject& from, engine::Vector2 to, int steps = 4);

    ProcessState processState;
    engine::World world;
};

}  // namespace testsupport
