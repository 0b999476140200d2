// The three fill rules of a tracing stroke worked by hand: the radial rule's angle and its opening sector,
// and the linear rule's ends and progress.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "letters_speech/tracing/TracingRules.h"

namespace {

using engine::Vector2;

// One row of the angle table, with the offset and the expected angle in degrees. The name becomes
// the test's suffix, which gtest wants unique and made of letters, digits and underscores.
struct AngleCase {
    const char* name;
    Vector2 pointer;
    bool clockwise;
    int origin;
    float offset;
    float angle;
};

class RadialAngleTest : public ::testing::TestWithParam<AngleCase> {};

TEST_P(RadialAngleTest, ReadsTheAngleFromTheFillOrigin) {
    const AngleCase& c = GetParam();
    // Pointer (1, 3) is one unit left of the centre, a quarter turn clockwise from straight below,
    // so it reads 90, and an offset of 30 brings it to 60. The result is not wrapped: 0 less an
    // offset of 20 stays -20, which lets a finger just behind the start be told from one near a
    // full turn.
    EXPECT_NEAR(TracingRules::RadialAngle(c.pointer, {2, 3}, c.clockwise, c.origin, c.offset), c.angle, 1e-3f);
}

// The centre is (2, 3); pointers sit one unit away from it.
INSTANTIATE_TEST_SUITE_P(
    Cases, RadialAngleTest,
    ::testing::Values(AngleCase{"BelowCentreIsZero", {2, 2}, true, 0, 0, 0},
                      AngleCase{"LeftClockwiseIsAQuarter", {1, 3}, true, 0, 0, 90},
                      AngleCase{"AboveIsHalf", {2, 4}, true, 0, 0, 180},
                      AngleCase{"RightClockwiseIsThreeQuarters", {3, 3}, true, 0, 0, 270},
                      AngleCase{"RightAnticlockwiseIsAQuarter", {3, 3}, false, 0, 0, 90},
                      AngleCase{"FromTheRightOriginBelowIsAQuarter", {2, 2}, true, 1, 0, 90},
                      AngleCase{"FromTheRightOriginRightIsZero", {3, 3}, true, 1, 0, 0},
                      AngleCase{"FromTheTopOriginAboveIsZero", {2, 4}, true, 2, 0, 0},
                      AngleCase{"FromTheTopOriginBelowIsHalf", {2, 2}, true, 2, 0, 180},
                      AngleCase{"FromTheLeftOriginLeftIsZero", {1, 3}, true, 3, 0, 0},
                      AngleCase{"FromTheLeftOriginAnticlockwiseBelowIsAQuarter", {2, 2}, false, 3, 0, 90},
                      AngleCase{"AnUnknownOriginCountsFromBelow", {1, 3}, true, 7, 0, 90},
                      AngleCase{"TheOffsetIsTakenOff", {1, 3}, true, 0, 30, 60},
                      AngleCase{"AnOffsetPastTheAngleGoesBelowZero", {2, 2}, true, 0, 20, -20}),
    [](const auto& info) { return std::string(info.param.name); });

struct QuarterCase {
    const char* name;
    float angle;
    float quarter;
    bool restricted;
    bool accepted;
    float fill;
    float nextQuarter;
};

class RadialQuarterTest : public ::testing::TestWithParam<QuarterCase> {};

TEST_P(RadialQuarterTest, OpensAndClosesTheSector) {
    const QuarterCase& c = GetParam();
    const TracingRules::RadialStep step = TracingRules::Radial(c.angle, c.quarter, c.restricted);
    EXPECT_EQ(step.accepted, c.accepted);
    // A refused step promises no fill, so the 0 in those rows is not compared. The limit is
    // compared either way, because the caller carries it into its next step.
    if (c.accepted) {
        EXPECT_NEAR(step.fill, c.fill, 1e-5f);
    }
    EXPECT_FLOAT_EQ(step.targetQuarter, c.nextQuarter);
}

// The limit moves on at 45, 90 and 135 degrees, to 180, 270 and 360, so it stays ahead of a finger
// that moves steadily. Below 45 it falls back to 90 even from 270, and between the marks it keeps
// its value, as with 100 degrees at 270. An angle of 300 against 90 is refused, yet without the
// restriction it fills 300/360 and leaves the limit at 90.
INSTANTIATE_TEST_SUITE_P(
    Cases, RadialQuarterTest,
    ::testing::Values(QuarterCase{"AtTheStart", 0, 90, true, true, 0, 90},
                      QuarterCase{"JustBeforeHalfTheFirstQuarter", 44.9f, 90, true, true, 44.9f / 360, 90},
                      QuarterCase{"HalfTheFirstQuarterOpensTheSecond", 45, 90, true, true, 0.125f, 180},
                      QuarterCase{"NinetyOpensTheThird", 90, 180, true, true, 0.25f, 270},
                      QuarterCase{"OneThirtyFiveOpensTheLast", 135, 270, true, true, 0.375f, 360},
                      QuarterCase{"TheSectorStopsAtAFullTurn", 200, 360, true, true, 200.0f / 360, 360},
                      QuarterCase{"BackBelowFortyFiveClosesToOneQuarter", 30, 270, true, true, 30.0f / 360, 90},
                      QuarterCase{"BetweenKeepsTheSector", 100, 270, true, true, 100.0f / 360, 270},
                      QuarterCase{"AJumpPastTheSectorIsRefused", 300, 90, true, false, 0, 90},
                      QuarterCase{"BehindTheStartIsRefused", -5, 90, true, false, 0, 90},
                      QuarterCase{"WithoutTheRestrictionAnyAngleFills", 300, 90, false, true, 300.0f / 360, 90}),
    [](const auto& info) { return std::string(info.param.name); });

// A finger sweeping a clockwise stroke one degree a frame.
TEST(RadialSweepTest, OpensAQuarterAtHalfOfEachAndCompletesAtThreeHundredAndSix) {
    float quarter = TracingRules::kFirstQuarter;
    std::vector<std::pair<int, float>> openings;
    std::optional<int> completedAt;
    for (int degree = 0; degree <= 360; ++degree) {
        const TracingRules::RadialStep step = TracingRules::Radial(static_cast<float>(degree), quarter, true);
        // A refusal ends the test at once, since each later degree is judged with the limit this
        // step hands back.
        ASSERT_TRUE(step.accepted) << degree;
        if (step.targetQuarter != quarter) openings.push_back({degree, step.targetQuarter});
        quarter = step.targetQuarter;
        // Notes the first degree that counts as complete: 305/360 is about 0.847 and 306/360 is
        // 0.85, so 306 is expected although the sweep goes on to 360.
        if (!completedAt && step.fill >= TracingRules::kCompleteOffset) completedAt = degree;
    }
    const std::vector<std::pair<int, float>> expected{{45, 180}, {90, 270}, {135, 360}};
    EXPECT_EQ(openings, expected);
    EXPECT_EQ(completedAt, 306);
}

// Ten degrees is short of 45, so the limit is still 90 when the finger lands on 300. The refusal
// hands back 90 again, so the jump itself opens nothing.
TEST(RadialSweepTest, AFingerJumpingFromTenToThreeHundredEmptiesAndNeverCompletes) {
    float quarter = TracingRules::kFirstQuarter;
    const TracingRules::RadialStep at10 = TracingRules::Radial(10, quarter, true);
    ASSERT_TRUE(at10.accepted);
    quarter = at10.targetQuarter;
    const TracingRules::RadialStep at300 = TracingRules::Radial(300, quarter, true);
    EXPECT_FALSE(at300.accepted);
    EXPECT_FLOAT_EQ(at300.targetQuarter, 90);
}

struct EndsCase {
    const char* name;
    float rotation;
    TracingRules::Axis type;
    bool flip;
    Vector2 a, b;
};

class LinearEndsTest : public ::testing::TestWithParam<EndsCase> {};

// Half the length of 4 lies on each side of the centre, so an upright stroke runs from y = 3 to y
// = -1. End a is where the fill starts and b where it is full, hence flip swaps the two, and a
// turn of 90 degrees lays them along y = 1.
TEST_P(LinearEndsTest, PlacesTheEndsRoundTheCentre) {
    const EndsCase& c = GetParam();
    const TracingRules::Ends ends = TracingRules::LinearEnds({1, 1}, c.rotation, 4, c.type, 90, c.flip);
    EXPECT_NEAR(ends.a.x, c.a.x, 1e-4f);
    EXPECT_NEAR(ends.a.y, c.a.y, 1e-4f);
    EXPECT_NEAR(ends.b.x, c.b.x, 1e-4f);
    EXPECT_NEAR(ends.b.y, c.b.y, 1e-4f);
}

// A stroke 4 long centred on (1, 1), with the default offset of 90 degrees.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinearEndsTest,
    ::testing::Values(
        EndsCase{"UprightFillsFromTheTop", 0, TracingRules::Axis::Vertical, false, {1, 3}, {1, -1}},
        EndsCase{"FlippedFillsFromTheBottom", 0, TracingRules::Axis::Vertical, true, {1, -1}, {1, 3}},
        EndsCase{"TurnedAQuarterFillsFromTheLeft", 90, TracingRules::Axis::Vertical, false, {-1, 1}, {3, 1}},
        EndsCase{"HorizontalReadsTheOtherAxis", 0, TracingRules::Axis::Horizontal, false, {3, 1}, {-1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FillCase {
    const char* name;
    Vector2 pointer;
    float fill;
};

class LinearFillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(LinearFillTest, MeasuresFromTheStartEndWithinTheEnds) {
    const FillCase& c = GetParam();
    const TracingRules::Ends ends{{0, 10}, {0, 0}};
    // Clamping comes first and keeps the share between 0 and 1: (0, 14) is pulled back to the
    // start and gives 0, (0, -4) to the end and gives 1. A pointer beside the stroke counts by its
    // height alone, so (3, 7) is 3 of 10 down and gives 0.3.
    const Vector2 clamped = TracingRules::ClampToEnds(c.pointer, ends);
    EXPECT_NEAR(TracingRules::LinearFill(clamped, ends), c.fill, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, LinearFillTest,
                         ::testing::Values(FillCase{"AtTheStart", {0, 10}, 0}, FillCase{"Halfway", {0, 5}, 0.5f},
                                           FillCase{"EightyFivePercentCompletes", {0, 1.5f}, 0.85f},
                                           FillCase{"PastTheEndStaysFull", {0, -4}, 1},
                                           FillCase{"BeforeTheStartStaysEmpty", {0, 14}, 0},
                                           FillCase{"BesideTheStrokeCountsItsHeight", {3, 7}, 0.3f}),
                         [](const auto& info) { return std::string(info.param.name); });

// With both ends on (2, 2) the share would be zero divided by zero. A NaN compares unequal to
// everything, so this check would fail on one.
TEST(LinearFillTest, AStrokeOfNoLengthIsFullRatherThanNotANumber) {
    const TracingRules::Ends ends{{2, 2}, {2, 2}};
    EXPECT_FLOAT_EQ(TracingRules::LinearFill({2, 2}, ends), 1);
}

}  // namespace
