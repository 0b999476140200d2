/*
 * Checks the random input scripts that MonkeyScript writes, mostly by reading them back with the
 * app's own parser, InputScript. Each test makes its settings from a seed and a screen size, calls
 * Write, and looks at the text, the parsed commands or the writer's own counts. The same seed
 * gives the same text, so a failure comes back with the same numbers.
 */
#include "monkey/MonkeyScript.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputScript.h"

namespace {

using engine::InputScript;
using engine::InputScriptCommand;
using Kind = InputScriptCommand::Kind;

// The default window of 120 s is also written out as 120 in the time and rate limits below, so the
// two must change together.
MonkeyScript::Settings Settings(std::uint64_t seed, int width, int height, double start = 0, double seconds = 120) {
    MonkeyScript::Settings settings;
    settings.seed = seed;
    settings.width = width;
    settings.height = height;
    settings.start = start;
    settings.seconds = seconds;
    return settings;
}

// The last pixel is width - 1, so on a screen 1280 wide x = 1280 is outside. A point without a
// position counts as outside and is not dereferenced.
bool Inside(const InputScriptCommand::Point& point, int width, int height) {
    return point.position && point.position->x >= 0 && point.position->x <= width - 1 && point.position->y >= 0 &&
           point.position->y <= height - 1;
}

TEST(MonkeyScriptTest, TheSameSeedWritesTheSameScriptAndAnotherSeedAnother) {
    const auto first = MonkeyScript::Write(Settings(7, 1280, 720));
    EXPECT_EQ(first.Text(), MonkeyScript::Write(Settings(7, 1280, 720)).Text());
    EXPECT_NE(first.Text(), MonkeyScript::Write(Settings(8, 1280, 720)).Text());
}

// Every line must be one the app's script reader takes, with rising times inside the window, for either
// orientation and any seed.
TEST(MonkeyScriptTest, WritesAScriptTheAppReadsWithEveryPointOnTheScreen) {
    struct Case {
        std::uint64_t seed;
        int width, height;
        double start;
    };
    const Case cases[] = {{1, 1280, 720, 0}, {2, 720, 1280, 0}, {3, 1280, 720, 17.25}, {0xFFFFFFFFull, 320, 200, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        const auto script = MonkeyScript::Write(Settings(c.seed, c.width, c.height, c.start));
        const auto parsed = InputScript::Parse(script.Text());
        // The message is built only on failure, so errors.front() is not read while the list is
        // empty.
        ASSERT_TRUE(parsed.Ok()) << parsed.errors.front();
        const auto& commands = parsed.script.Commands();
        ASSERT_EQ(static_cast<int>(commands.size()), script.GetCounts().Events());
        // Beginning with the window's start holds the first command to it too. Equal times pass
        // here; only a step back is refused.
        double last = c.start;
        for (const auto& command : commands) {
            ASSERT_TRUE(command.at);
            EXPECT_GE(*command.at, last);
            EXPECT_LT(*command.at, c.start + 120);
            last = *command.at;
            if (command.kind == Kind::Key) {
                EXPECT_EQ(command.key, "escape");
            } else {
                EXPECT_TRUE(Inside(command.from, c.width, c.height)) << "line " << command.line;
            }
            if (command.kind == Kind::Drag) {
                EXPECT_TRUE(Inside(command.to, c.width, c.height)) << "line " << command.line;
            }
        }
        EXPECT_GE(commands.front().at.value_or(-1), c.start);
    }
}

// About three events a second, of every kind, with drags of each reach and some held before the release.
TEST(MonkeyScriptTest, MixesTapsDragsAndTheBackKeyAtAboutThreeEventsASecond) {
    const auto script = MonkeyScript::Write(Settings(11, 1280, 720));
    const auto& counts = script.GetCounts();
    // Three a second over 120 s would be 360 events; the limits accept counts between 300 and 420.
    EXPECT_GT(counts.Events(), 2.5 * 120);
    EXPECT_LT(counts.Events(), 3.5 * 120);
    EXPECT_GT(counts.taps, counts.drags);
    EXPECT_GT(counts.drags, counts.backs);
    EXPECT_GT(counts.backs, 0);

    int shortDrags = 0, longDrags = 0, held = 0, quick = 0, slow = 0, bursts = 0, backsInARow = 0;
    const auto parsed = InputScript::Parse(script.Text());
    for (const auto& command : parsed.script.Commands()) {
        // A burst of back presses has nothing between them.
        backsInARow = command.kind == Kind::Key ? backsInARow + 1 : 0;
        // Adds one when a run reaches the burst length and nothing if it goes on, so a longer run
        // still counts as one burst.
        bursts += backsInARow == MonkeyScript::kBurstPresses;
        if (command.kind != Kind::Drag) continue;
        const auto reach = (*command.to.position - *command.from.position).Magnitude();
        shortDrags += reach < 40;
        longDrags += reach > 260;
        held += command.hold > 0;
        quick += command.duration < 0.15;
        slow += command.duration > 0.45;
        // A held drag's finger rests no longer than a child's would.
        EXPECT_LE(command.hold, 0.7);
    }
    EXPECT_GT(shortDrags, 0);
    EXPECT_GT(longDrags, 0);
    EXPECT_GT(held, 0);
    EXPECT_LT(held, counts.drags);
    EXPECT_GT(quick, 0);
    EXPECT_GT(slow, 0);
    EXPECT_GT(bursts, 0);
    // Some back presses must be left over once the bursts are taken out.
    EXPECT_LT(bursts * MonkeyScript::kBurstPresses, counts.backs);
}

// Each event lets go before the next one starts, so the player never delays the times written.
TEST(MonkeyScriptTest, NoEventStartsBeforeTheOneBeforeItHasLetGo) {
    // Taken as a copy, since the parse result is a temporary that is gone after this statement and
    // a reference into it would dangle.
    const auto commands = InputScript::Parse(MonkeyScript::Write(Settings(5, 720, 1280)).Text()).script.Commands();
    for (std::size_t i = 1; i < commands.size(); ++i) {
        const auto& before = commands[i - 1];
        // A drag at 10.0 with a duration of 0.4 and a hold of 0.3 is busy until 10.7, and the next
        // event must start later than that. Taps and keys count as taking no time.
        const double busy = before.kind == Kind::Drag ? before.duration + before.hold : 0;
        EXPECT_GT(*commands[i].at, *before.at + busy) << "line " << commands[i].line;
    }
}

}  // namespace
