#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProcessState.h"
#include "engine/core/World.h"

namespace testsupport {

// A fresh world on the simulated clock for each test. What the test leaves in the process goes with it:
// the run's statics when the world ends, then the scene and template tables and the environment.
class WorldTest : public ::testing::Test {
public:
    void Step(long long frames = 1) { world.StepFrames(frames); }
    long long Frame() const { return world.GetClock().FrameCount(); }

    ProcessState processState;
    engine::World world;
};

}  // namespace testsupport
