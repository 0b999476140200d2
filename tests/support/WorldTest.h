#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace testsupport {

// A fresh world on the simulated clock for each test.
class WorldTest : public ::testing::Test {
public:
    void Step(long long frames = 1) { world.StepFrames(frames); }
    long long Frame() const { return world.GetClock().FrameCount(); }

    engine::World world;
};

}  // namespace testsupport
