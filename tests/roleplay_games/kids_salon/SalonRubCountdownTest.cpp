// The salons' rubbing countdown: it runs only in frames with a match, once a frame, and never below zero.
#include <gtest/gtest.h>

#include "roleplay_games/salon_tools/SalonRubCountdown.h"

namespace {

constexpr double kFrame = 0.125;  // exact in binary

TEST(SalonRubCountdownTest, OnlyFramesWithAMatchCountAndSeveralMatchesInAFrameCountOnce) {
    SalonRubCountdown countdown;
    countdown.EndFrame(kFrame);
    EXPECT_DOUBLE_EQ(countdown.Seconds(), 5.0) << "a frame without a match";
    countdown.MarkMatch();
    countdown.MarkMatch();
    countdown.MarkMatch();
    countdown.EndFrame(kFrame);
    EXPECT_DOUBLE_EQ(countdown.Seconds(), 4.875);
    countdown.EndFrame(kFrame);
    EXPECT_DOUBLE_EQ(countdown.Seconds(), 4.875) << "the match was this frame's only";
}

TEST(SalonRubCountdownTest, IsDoneAtThreeTenthsAndShowsWholeSecondsDownToZero) {
    SalonRubCountdown countdown;
    struct Case {
        int frames;
        bool done;
        const char* text;
    };
    // From 5 s in steps of 0.125 s: 4.375 s, 0.375 s, 0.25 s, then 0 s (never below).
    const Case kCases[] = {{5, false, "4"}, {32, false, "0"}, {1, true, "0"}, {10, true, "0"}};
    for (const Case& c : kCases) {
        for (int i = 0; i < c.frames; ++i) {
            countdown.MarkMatch();
            countdown.EndFrame(kFrame);
        }
        SCOPED_TRACE(countdown.Seconds());
        EXPECT_EQ(countdown.Done(), c.done);
        EXPECT_EQ(countdown.Text(), c.text);
        EXPECT_GE(countdown.Seconds(), 0.0);
    }
    countdown.Reset();
    EXPECT_EQ(countdown.Text(), "5");
    EXPECT_FALSE(countdown.Done());
}

}  // namespace
