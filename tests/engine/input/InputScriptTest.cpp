/*
 * Checks the text format of input scripts: Parse turns lines into commands and collects an error
 * for each line it cannot use, and Load does the same from a file. A bad line does not spoil the
 * rest, so tests look at both the errors and the commands that remain. Times, waits and
 * coordinates are checked for range as well as for form.
 */
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"

namespace {

using engine::InputScript;
using Kind = engine::InputScriptCommand::Kind;

TEST(InputScriptTest, ReadsEveryCommandWithTimesWaitsAndPoints) {
    const auto result = InputScript::Parse(
        "# a tour\n"
        "at 2.5 tap 640 360\n"
        "at 3 tap-object \"Play Button\"\n"
        "\n"
        "at 4 drag 100 100 -> \"Slot 2\" over 0.5 hold 0.25   # to a slot\n"
        "wait 1\n"
        "wait 0.5\n"
        "key escape\r\n"
        "key-down left\n"
        "key-up left\n"
        "scroll 10 20 -3\n");
    ASSERT_TRUE(result.Ok()) << result.errors.front();
    const auto& c = result.script.Commands();
    // Comments, blank lines and waits make no command of their own, which leaves seven.
    ASSERT_EQ(c.size(), 7u);
    EXPECT_EQ(c[0].kind, Kind::Tap);
    EXPECT_EQ(c[0].at, 2.5);
    EXPECT_EQ(c[0].from.position, (engine::Vector2{640, 360}));
    EXPECT_EQ(c[1].from.object, "Play Button");
    // A point is either a position or an object name, so a named one has no position.
    EXPECT_FALSE(c[1].from.position);
    EXPECT_EQ(c[2].kind, Kind::Drag);
    EXPECT_EQ(c[2].to.object, "Slot 2");
    EXPECT_EQ(c[2].duration, 0.5);
    EXPECT_EQ(c[2].hold, 0.25);
    // Lines are counted in the source text, including the comment and the blank line above.
    EXPECT_EQ(c[2].line, 5);
    EXPECT_EQ(c[3].kind, Kind::Key);
    // An untimed command has no time; the waits before it are added up instead, here 1 + 0.5 =
    // 1.5.
    EXPECT_FALSE(c[3].at);
    EXPECT_EQ(c[3].waitBefore, 1.5);
    EXPECT_EQ(c[3].key, "escape");
    EXPECT_EQ(c[4].kind, Kind::KeyDown);
    EXPECT_EQ(c[5].kind, Kind::KeyUp);
    EXPECT_EQ(c[6].kind, Kind::Scroll);
    EXPECT_EQ(c[6].scroll, -3.0f);
}

TEST(InputScriptTest, ReportsEachBadLineByNumberAndKeepsTheGoodOnes) {
    struct Case {
        const char* line;
        const char* error;
    };
    // The error text is compared whole, so a changed message must be changed here too. The case
    // "at 1 tap 1 2" is wrong only because the loop puts a command at time 2 in front of it. The
    // value -3.5e38 lies just beyond the largest float, about 3.4e38.
    const Case cases[] = {
        {"tapp 1 2", "unknown command \"tapp\""},
        {"tap 1", "tap needs X Y or \"NAME\""},
        {"tap-object 1 2", "tap-object needs \"NAME\""},
        {"tap \"unclosed", "unclosed quote"},
        {"drag 1 2 3 4 over 1", "drag needs P -> P over S [hold H]"},
        {"drag 1 2 -> 3 4 over -1", "drag needs a duration of 0 s or more"},
        {"drag 1 2 -> 3 4 over 1 stay 1", "drag needs P -> P over S [hold H]"},
        {"drag 1 2 -> 3 4 over 1 hold -1", "drag needs a hold of 0 s or more"},
        {"at -1 tap 1 2", "at needs a time in seconds (0 or more)"},
        {"at 5", "at needs a command after the time"},
        {"at 1 tap 1 2", "time 1 is earlier than the command before it"},
        {"wait soon", "wait needs a number of seconds (0 or more)"},
        {"key", "key needs a key name"},
        {"tap 1 2 3", "unexpected text after tap"},
        {"tap nan 2", "tap needs X Y or \"NAME\""},
        // numbers a float cannot hold would become infinities
        {"tap 1e300 1e300", "tap needs X Y or \"NAME\""},
        {"tap 5 -3.5e38", "tap needs X Y or \"NAME\""},
        {"drag 1 2 -> 1e39 4 over 1", "drag needs P -> P over S [hold H]"},
        {"scroll 10 20 1e300", "scroll needs P DY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Each bad line stands between two good ones, so its number is 2 and two commands must
        // survive, one of them after the error.
        const auto result = InputScript::Parse(std::string("at 2 tap 5 5\n") + c.line + "\nkey a\n");
        ASSERT_EQ(result.errors.size(), 1u);
        EXPECT_EQ(result.errors.front(), std::string("line 2: ") + c.error);
        EXPECT_EQ(result.script.Commands().size(), 2u);
    }
}

TEST(InputScriptTest, WaitsThatAddUpBeyondAnyNumberAreAnErrorOfTheirLine) {
    // Each wait fits a double, but their sum, 2e308, exceeds its maximum of about 1.8e308 and
    // would become infinite. The second wait is dropped with an error and the first is kept, so
    // the key still waits 1e308.
    const auto result = InputScript::Parse("wait 1e308\nwait 1e308\nkey a\ntap 3.4e38 -3.4e38\n");
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_EQ(result.errors.front().rfind("line 2: ", 0), 0u) << result.errors.front();
    const auto& c = result.script.Commands();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].waitBefore, 1e308);
    EXPECT_EQ(c[1].from.position, (engine::Vector2{3.4e38f, -3.4e38f})) << "the float range itself is taken";
}

TEST(InputScriptTest, LoadsAFileAndReportsAMissingOne) {
    testsupport::TempDir dir;
    const auto path = dir.Path() / "tour.txt";
    // The unnamed stream is closed at the end of the statement, so the text is on disk before Load
    // reads it.
    std::ofstream(path) << "at 1 tap 2 3\nkey return\n";
    const auto loaded = InputScript::Load(path);
    ASSERT_TRUE(loaded.Ok());
    EXPECT_EQ(loaded.script.Commands().size(), 2u);

    const auto missing = InputScript::Load(dir.Path() / "none.txt");
    // Must hold before the first error is read, as front() on an empty vector is undefined.
    ASSERT_FALSE(missing.Ok());
    EXPECT_NE(missing.errors.front().find("cannot read input script"), std::string::npos);
    EXPECT_TRUE(missing.script.Commands().empty());
}

}  // namespace
