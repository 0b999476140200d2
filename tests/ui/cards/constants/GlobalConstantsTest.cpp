/*
 * Checks the fixed texts, limits and waits that GlobalConstants hands out; no world is needed.
 */
#include "ui/cards/constants/GlobalConstants.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using Kestrelwood::Constants::GlobalConstants;

TEST(GlobalConstantsTest, LevelUpTextNamesTheRankAndTheChips) {
    // The match is exact, including the space before the line break. Negative numbers are printed
    // as they are.
    EXPECT_EQ(GlobalConstants::GetLevelUpString(7, 250),
              "You leveled up to 7 rank \nYou have earned 250 chips as reward");
    EXPECT_EQ(GlobalConstants::GetLevelUpString(-1, 0),
              "You leveled up to -1 rank \nYou have earned 0 chips as reward");
}

TEST(GlobalConstantsTest, ProjectTypesAllowThreeTwoOrNone) {
    struct Case {
        int projectType;
        int maxCount;
    };
    // Types 1 to 3 allow three and type 4 allows two. The neighbours 0 and 5 and the int extremes
    // must fall through to 0.
    const Case cases[] = {{1, 3}, {2, 3}, {3, 3}, {4, 2}, {0, 0}, {5, 0}, {-1, 0}, {INT_MAX, 0}, {INT_MIN, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(GlobalConstants::GetProjectTypeMaxCount(c.projectType), c.maxCount) << c.projectType;
}

TEST(GlobalConstantsTest, WaitsAreScaledSixSecondsAndRealPointTwoSeconds) {
    const engine::Wait six = GlobalConstants::WaitForSixSeconds();
    // The kind matters as much as the length: scaled seconds follow the game's time scale, real
    // seconds do not.
    EXPECT_EQ(six.GetKind(), engine::Wait::Kind::ScaledSeconds);
    EXPECT_DOUBLE_EQ(six.Seconds(), 6.0);
    const engine::Wait real = GlobalConstants::WaitForPointTwoSecondsRealtime();
    EXPECT_EQ(real.GetKind(), engine::Wait::Kind::RealSeconds);
    EXPECT_DOUBLE_EQ(real.Seconds(), 0.2);
}

}  // namespace
