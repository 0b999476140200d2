#include "monkey/ScriptRoad.h"

#include <gtest/gtest.h>

namespace {

// A road in the play scripts' style: timed lines, then untimed drags spaced by waits, then the tile.
constexpr const char* kRoad =
    "# the selection screen, reordered, then the tile\n"
    "at 12 tap-object \"Activity\"\n"
    "at 15 drag \"A\" -> \"B\" over 0.4 hold 0.3\n"
    "wait 0.1\n"
    "drag \"C\" -> \"D\" over 0.4 hold 0.3\n"
    "wait 0.1\n"
    "tap-object \"Tile\"\n"
    "at 30 tap-object \"BackButton\"\n";

TEST(ScriptRoadTest, KeepsTheLinesWhoseCommandsHadStartedWhenTheSceneOpened) {
    // The first drag lets go at 15.73 (0.4 s, 0.3 s held, a frame to press and one to release), the
    // second starts 0.1 s later and ends at 16.57, and the tile's tap follows at 16.67.
    struct Case {
        double openedAt;
        int commands;
        int lines;
    };
    const Case cases[] = {
        {11.9, 0, 0},  // before the first command: nothing of the road
        {12.0, 1, 2},  // a command starting at the very moment counts
        {15.8, 2, 3},  // the second drag has not started
        {16.6, 3, 5},  // the tile's tap waits for the drag before it
        {16.7, 4, 7},  // the tile was tapped: the road ends there
        {29.0, 4, 7},  // the back button comes later
        {99.0, 5, 8},  // all of it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("opened at " + std::to_string(c.openedAt));
        const auto road = ScriptRoad::Until(kRoad, c.openedAt);
        ASSERT_TRUE(road.Ok());
        EXPECT_EQ(road.commands, c.commands);
        const std::string text(kRoad);
        std::size_t end = 0;
        for (int i = 0; i < c.lines; ++i) end = text.find('\n', end) + 1;
        EXPECT_EQ(road.text, text.substr(0, end));
    }
}

TEST(ScriptRoadTest, EndsWhenTheLastKeptCommandLetsGo) {
    EXPECT_NEAR(ScriptRoad::Until(kRoad, 12.5).end, 12.0 + 1.0 / 60, 1e-9);
    EXPECT_NEAR(ScriptRoad::Until(kRoad, 16.6).end, 15.0 + 0.7 + 2.0 / 60 + 0.1 + 0.7 + 2.0 / 60, 1e-9);
    EXPECT_DOUBLE_EQ(ScriptRoad::Until(kRoad, 1).end, 0);
}

TEST(ScriptRoadTest, AScriptTheAppWouldRefuseGivesItsErrorsAndNoRoad) {
    const auto road = ScriptRoad::Until("at 12 tap-object \"Activity\"\nat 11 tap 5 5\n", 20);
    EXPECT_FALSE(road.Ok());
    ASSERT_EQ(road.errors.size(), 1u);
    EXPECT_EQ(road.errors.front().rfind("line 2:", 0), 0u);
    EXPECT_TRUE(road.text.empty());
}

TEST(ScriptRoadTest, AFinalLineWithoutANewlineIsKeptWhole) {
    const auto road = ScriptRoad::Until("at 1 tap 5 5\nat 2 key escape", 5);
    EXPECT_EQ(road.commands, 2);
    EXPECT_EQ(road.text, "at 1 tap 5 5\nat 2 key escape\n");
}

}  // namespace
