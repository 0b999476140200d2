/*
 * Feeds hand-written app logs to MonkeyRunCheck and compares its verdict with the expected one.
 * Check takes the log text, the times of the touches and the time the run ended, all on the same
 * clock in seconds. Nothing here starts the app or waits, so the time limits are tested by the
 * numbers in the text alone. Besides the back press rule, the tests cover sanitizer reports, scene
 * counts and the search for a scene's first opening.
 */
#include "monkey/MonkeyRunCheck.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Three back presses 0.4 s apart from `t` in `scene`, as a burst of the random input prints them.
std::string Burst(const char* scene, double t, const char* mark = "") {
    std::string lines;
    // The length follows the checker's own constant, so the last press of a burst is the first
    // that can be judged: from t = 12 the presses fall at 12.00, 12.40 and 12.80.
    for (int i = 0; i < MonkeyRunCheck::kPressesToLeave; ++i) {
        char line[96];
        std::snprintf(line, sizeof line, "[back] %s t=%.2f%s\n", scene, t + 0.4 * i, mark);
        lines += line;
    }
    return lines;
}

struct Case {
    const char* what;
    std::string log;
    std::vector<double> touches;
    int failures;  // stuck screens or sanitizer reports
    int judged;    // back presses the rule applied to
};

// The rule: the third and later back presses in a row, with no touch between, on a screen other than the
// main menu and the start-up road, are each followed by a scene within 5 s of app time, unless a popup or
// the parental gate took them.
TEST(MonkeyRunCheckTest, BackPressesInARowThatLeadNowhereFailTheRun) {
    const std::string colors = "[scene] Colors t=10.00\n";
    // A burst from 12 has its third press at 12.80, so a scene at 17.80 is in time and one at
    // 17.90 is late. The touch at 12.6 falls before that third press, which then starts a new
    // count and is not judged. The burst from 57 would have until 62.80, past the run's end at 60,
    // so it is not judged either.
    const Case cases[] = {
        {"left on the third", colors + Burst("Colors", 12) + "[scene] ActivitySelection t=12.82\n", {}, 0, 1},
        {"left just in time", colors + Burst("Colors", 12) + "[scene] MainMenu t=17.80\n", {}, 0, 1},
        {"left too late", colors + Burst("Colors", 12) + "[scene] MainMenu t=17.90\n", {}, 1, 1},
        {"never left", "[scene] BabyPhoneMain t=10.00\n" + Burst("BabyPhoneMain", 12), {}, 1, 1},
        {"one press more is judged too", colors + Burst("Colors", 12) + "[back] Colors t=13.50\n", {}, 1, 2},
        {"a single press may stay: it closed a layer inside the scene", colors + "[back] Colors t=12.00\n", {}, 0, 0},
        {"two presses may stay", colors + "[back] Colors t=12.00\n[back] Colors t=12.40\n", {}, 0, 0},
        {"a touch between starts the count again", colors + Burst("Colors", 12), {12.6}, 0, 0},
        {"a touch before the first press does not", colors + Burst("Colors", 12), {11.0, 14.0}, 1, 1},
        {"a scene between starts the count again",
         colors + "[back] Colors t=12.00\n[scene] Rainbow t=12.10\n[back] Rainbow t=12.40\n[back] Rainbow t=12.80\n",
         {},
         0,
         0},
        {"the run ended before the 5 s", colors + Burst("Colors", 57), {}, 0, 0},
        {"a popup took it", colors + Burst("Colors", 12, " popup"), {}, 0, 0},
        {"the menu asks for the gate", "[scene] MainMenu t=10.00\n" + Burst("MainMenu", 12), {}, 0, 0},
        {"the splash moves on by itself",
         "[scene] Splash t=0.20\n" + Burst("Splash", 2) + "[scene] MainMenu t=9.10\n",
         {},
         0,
         0},
        {"the gate took it", colors + "[gate] shown\n" + Burst("Colors", 12), {}, 0, 0},
        {"the gate closed, the presses are judged",
         colors + "[gate] shown\n[gate] cancelled\n" + Burst("Colors", 12),
         {},
         1,
         1},
        {"a new scene closes the gate",
         "[scene] MainMenu t=10.00\n[gate] shown\n" + colors + Burst("Colors", 12),
         {},
         1,
         1},
        {"other lines between",
         colors + Burst("Colors", 12) + "[analytics] a b c\nnoise\n[scene] MainMenu t=13.50\n",
         {},
         0,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto report = MonkeyRunCheck::Check(c.log, c.touches, 60);
        // Failures count stuck screens, not presses: "one press more" has two judged presses but
        // one failure.
        EXPECT_EQ(static_cast<int>(report.failures.size()), c.failures);
        EXPECT_EQ(report.backJudged, c.judged);
    }
}

// No touch or scene lies between the two bursts, so they form one run of six. The third press, at
// 63.6 + 0.8 = 64.40, is the first judged, and the three of the second burst make it four.
TEST(MonkeyRunCheckTest, AStuckScreenIsNamedOnceWithItsFirstJudgedPressAndCount) {
    const auto report = MonkeyRunCheck::Check(
        "[scene] BabyPhoneMain t=62.40\n" + Burst("BabyPhoneMain", 63.6) + Burst("BabyPhoneMain", 70.0), {}, 122);
    ASSERT_EQ(report.failures.size(), 1u);
    EXPECT_EQ(report.failures.front(),
              "BabyPhoneMain: no scene followed the back press at t=64.40 within 5.00 s (4 such presses there)");
    EXPECT_EQ(report.backPresses, 6);
}

TEST(MonkeyRunCheckTest, ASanitizerReportFailsTheRunWhateverTheScenesDid) {
    const char* reports[] = {
        "==12==ERROR: AddressSanitizer: heap-use-after-free on address 0x6020",
        "==12==ERROR: LeakSanitizer: detected memory leaks",
        "engine/core/World.cpp:40:5: runtime error: member call on null pointer",
        "AddressSanitizer:DEADLYSIGNAL",
    };
    for (const char* line : reports) {
        SCOPED_TRACE(line);
        // The log has no back press, so the one failure can come only from the report between the
        // ordinary lines.
        const auto report = MonkeyRunCheck::Check(std::string("[scene] MainMenu t=9.00\n") + line + "\nmore\n", {}, 60);
        ASSERT_EQ(report.failures.size(), 1u);
        EXPECT_NE(report.failures.front().find(line), std::string::npos);
    }
    // The word "runtime" alone is no report; the sanitizer line above has "runtime error:".
    EXPECT_TRUE(MonkeyRunCheck::Check("[scene] MainMenu t=9.00\nruntime settings loaded\n", {}, 60).Ok());
}

TEST(MonkeyRunCheckTest, CountsTheScenesInTheOrderFirstReached) {
    const auto report = MonkeyRunCheck::Check(
        "[scene] PreSplash t=0.02\n[scene] MainMenu t=9.13\n[scene] Colors t=20.00\n[scene] MainMenu t=25.00\n", {},
        60);
    // The second MainMenu line adds a load to the entry made by the first, so four lines give
    // three scenes and MainMenu stays ahead of Colors.
    ASSERT_EQ(report.scenes.size(), 3u);
    EXPECT_EQ(report.scenes[1].name, "MainMenu");
    EXPECT_EQ(report.scenes[1].loads, 2);
    EXPECT_EQ(report.scenes[2].name, "Colors");
}

TEST(MonkeyRunCheckTest, FindsWhenASceneFirstOpened) {
    const char* log = "[scene] MainMenu t=9.13\n[scene] BalloonPop t=15.70\n[scene] BalloonPop t=40.00\n";
    EXPECT_DOUBLE_EQ(MonkeyRunCheck::SceneOpenedAt(log, "BalloonPop").value_or(-1), 15.70);
    // The name has to match whole, and Balloon is only the start of BalloonPop. A time that is not
    // a number gives no result.
    EXPECT_FALSE(MonkeyRunCheck::SceneOpenedAt(log, "Balloon"));
    EXPECT_FALSE(MonkeyRunCheck::SceneOpenedAt("[scene] BalloonPop t=oops\n", "BalloonPop"));
}

}  // namespace
