/*
 * Checks that posted work waits for a later frame, runs in the order it falls due and is dropped
 * together with its poster.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WorldTest.h"
#include "platform/support/MainThreadPoster.h"

namespace {

class MainThreadPosterTest : public testsupport::WorldTest {};

TEST_F(MainThreadPosterTest, AnswersRunOnLaterFramesInDueOrder) {
    platform::MainThreadPoster poster(world);
    std::vector<std::string> ran;
    // Posted first but run last: 0.5 s is 30 frames, so it runs on frame 30, after the tenth of a
    // second.
    poster.PostAfter(0.5, [&] { ran.push_back("half@" + std::to_string(Frame())); });
    poster.PostAfter(0.1, [&] { ran.push_back("tenth"); });
    poster.Post([&] { ran.push_back("next@" + std::to_string(Frame())); });
    // A delay of zero still waits for the next frame, and runs after the plain post made before
    // it.
    poster.PostAfter(0.0, [&] { ran.push_back("zero"); });
    EXPECT_TRUE(ran.empty());
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"next@1", "zero"}));
    Step(29);
    EXPECT_EQ(ran.size(), 4u);
    EXPECT_EQ(ran[2], "tenth");
    EXPECT_EQ(ran[3], "half@30");
    EXPECT_EQ(poster.Waiting(), 0u);
}

TEST_F(MainThreadPosterTest, NothingRunsOnceThePosterIsGone) {
    int ran = 0;
    auto poster = std::make_unique<platform::MainThreadPoster>(world);
    poster->Post([&] { ++ran; });
    poster->PostAfter(0.2, [&] { ++ran; });
    // Destroyed before any frame has run, so both the immediate and the delayed post are still
    // waiting.
    poster.reset();
    Step(30);
    EXPECT_EQ(ran, 0);
}

}  // namespace
