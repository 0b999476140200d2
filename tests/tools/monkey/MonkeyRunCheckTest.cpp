#include "monkey/MonkeyRunCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    const char* what;
    const char* log;
    double runEnd;
    int failures;  // stuck screens or sanitizer reports
    int judged;    // back presses the rule applied to
};

// The rule: a back press on a screen other than the main menu and the start-up road is followed by a
// scene within 5 s of app time, unless a popup or the parental gate took it.
TEST(MonkeyRunCheckTest, ABackPressThatLeadsNowhereFailsTheRun) {
    const Case cases[] = {
        {"left at once", "[scene] Colors t=10.00\n[back] Colors t=12.00\n[scene] ActivitySelection t=12.02\n", 60, 0,
         1},
        {"left just in time", "[scene] Colors t=10.00\n[back] Colors t=12.00\n[scene] MainMenu t=17.00\n", 60, 0, 1},
        {"left too late", "[scene] Colors t=10.00\n[back] Colors t=12.00\n[scene] MainMenu t=17.10\n", 60, 1, 1},
        {"never left", "[scene] BabyPhoneMain t=10.00\n[back] BabyPhoneMain t=12.00\n[back] BabyPhoneMain t=13.00\n",
         60, 1, 2},
        {"the run ended before the 5 s", "[scene] Colors t=10.00\n[back] Colors t=57.00\n", 60, 0, 0},
        {"a popup took it", "[scene] Colors t=10.00\n[back] Colors t=12.00 popup\n", 60, 0, 0},
        {"the menu asks for the gate", "[scene] MainMenu t=10.00\n[back] MainMenu t=12.00\n", 60, 0, 0},
        {"the splash moves on by itself", "[scene] Splash t=0.20\n[back] Splash t=2.00\n[scene] MainMenu t=9.10\n", 60,
         0, 0},
        {"the gate took it", "[scene] Colors t=10.00\n[gate] shown\n[back] Colors t=12.00\n[gate] cancelled\n", 60, 0,
         0},
        {"the gate closed, the next press is judged",
         "[scene] Colors t=10.00\n[gate] shown\n[gate] cancelled\n[back] Colors t=12.00\n", 60, 1, 1},
        {"a new scene closes the gate",
         "[scene] MainMenu t=10.00\n[gate] shown\n[scene] Colors t=11.00\n[back] Colors t=12.00\n", 60, 1, 1},
        {"other lines between",
         "[scene] Colors t=10.00\n[back] Colors t=12.00\n[analytics] a b c\nnoise\n"
         "[scene] MainMenu t=12.50\n",
         60, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto report = MonkeyRunCheck::Check(c.log, c.runEnd);
        EXPECT_EQ(static_cast<int>(report.failures.size()), c.failures);
        EXPECT_EQ(report.backJudged, c.judged);
    }
}

TEST(MonkeyRunCheckTest, AStuckScreenIsNamedOnceWithItsFirstPressAndCount) {
    const auto report = MonkeyRunCheck::Check(
        "[scene] BabyPhoneMain t=62.40\n[back] BabyPhoneMain t=63.60\n[back] BabyPhoneMain t=70.45\n"
        "[back] BabyPhoneMain t=71.00 popup\n",
        122);
    ASSERT_EQ(report.failures.size(), 1u);
    EXPECT_EQ(report.failures.front(),
              "BabyPhoneMain: no scene followed the back press at t=63.60 within 5.00 s (2 such presses there)");
    EXPECT_EQ(report.backPresses, 3);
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
        const auto report = MonkeyRunCheck::Check(std::string("[scene] MainMenu t=9.00\n") + line + "\nmore\n", 60);
        ASSERT_EQ(report.failures.size(), 1u);
        EXPECT_NE(report.failures.front().find(line), std::string::npos);
    }
    EXPECT_TRUE(MonkeyRunCheck::Check("[scene] MainMenu t=9.00\nruntime settings loaded\n", 60).Ok());
}

TEST(MonkeyRunCheckTest, CountsTheScenesInTheOrderFirstReached) {
    const auto report = MonkeyRunCheck::Check(
        "[scene] PreSplash t=0.02\n[scene] MainMenu t=9.13\n[scene] Colors t=20.00\n[scene] MainMenu t=25.00\n", 60);
    ASSERT_EQ(report.scenes.size(), 3u);
    EXPECT_EQ(report.scenes[1].name, "MainMenu");
    EXPECT_EQ(report.scenes[1].loads, 2);
    EXPECT_EQ(report.scenes[2].name, "Colors");
}

TEST(MonkeyRunCheckTest, FindsWhenASceneFirstOpened) {
    const char* log = "[scene] MainMenu t=9.13\n[scene] BalloonPop t=15.70\n[scene] BalloonPop t=40.00\n";
    EXPECT_DOUBLE_EQ(MonkeyRunCheck::SceneOpenedAt(log, "BalloonPop").value_or(-1), 15.70);
    EXPECT_FALSE(MonkeyRunCheck::SceneOpenedAt(log, "Balloon"));
    EXPECT_FALSE(MonkeyRunCheck::SceneOpenedAt("[scene] BalloonPop t=oops\n", "BalloonPop"));
}

}  // namespace
