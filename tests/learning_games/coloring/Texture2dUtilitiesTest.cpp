// What the fill does to the picture and the texture, its refusals, and the blend, dominant-colour and
// comparison helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "AsciiPicture.h"
#include "LogCapture.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "learning_games/coloring/Texture2dUtilities.h"

namespace {

using coloringtest::AsciiPicture;
using engine::Color;
using engine::Color32;

// Outline around three open cells, columns 1 to 3 of row 1. The box reads the same upside down, so
// the tests do not depend on which string is the bottom row.
const std::vector<std::string> kBox = {
    "#####",
    "#...#",
    "#####",
};

// Starts each test with a texture and a separate colour buffer that hold the same 5x3 picture, so
// a later difference between them comes from the fill. The app log is on for the life of the
// fixture because the refusal tests read their messages from it, and it is switched off again so
// that other tests are not affected.
class DoFloodFillTest : public ::testing::Test {
public:
    DoFloodFillTest() : picture(kBox), texture(picture.width, picture.height) {
        texture.SetPixels32(picture.colors);
        engine::Log::SetAppLogEnabled(true);
    }
    ~DoFloodFillTest() override { engine::Log::SetAppLogEnabled(false); }

    // Must stay declared before the texture: members are initialised in declaration order, and the
    // texture takes its size from the picture.
    AsciiPicture picture;
    engine::Texture texture;
};

TEST_F(DoFloodFillTest, PaintsOpaqueWritesTheTextureAndUploadsOnce) {
    const auto version = texture.Version();
    // The requested colour has alpha 0, yet the pixels are expected with alpha 255: the fill keeps
    // red, green and blue and forces the paint opaque. The seed is the middle cell, so checking
    // columns 1 and 3 shows that the fill spreads both ways.
    ASSERT_TRUE(
        Texture2dUtilities::DoFloodFill(texture, picture.colors, {2, 1}, picture.Outline(), Color32(9, 8, 7, 0)));
    EXPECT_EQ(picture.colors[picture.Index(1, 1)], Color32(9, 8, 7, 255));
    EXPECT_EQ(picture.colors[picture.Index(3, 1)], Color32(9, 8, 7, 255));
    EXPECT_EQ(picture.colors[picture.Index(0, 1)], coloringtest::kBlack);
    EXPECT_EQ(texture.Pixels32(), picture.colors);
    // A rise of exactly one means the whole fill costs a single upload, not one for each span or
    // pixel.
    EXPECT_EQ(texture.Version(), version + 1);
}

TEST_F(DoFloodFillTest, FillsTheTexturesOwnPixels) {
    // Here the fill works on pixels taken from the texture itself instead of the separate picture
    // buffer, and the result is read back through the texture.
    auto pixels = texture.MutablePixels();
    ASSERT_TRUE(Texture2dUtilities::DoFloodFill(texture, pixels, {1, 1}, picture.Outline(), coloringtest::kRed));
    EXPECT_EQ(texture.GetPixel32(3, 1), coloringtest::kRed);
    EXPECT_EQ(texture.GetPixel32(0, 1), coloringtest::kBlack);
}

TEST_F(DoFloodFillTest, RecolouringAPaintedAreaTakesTheWholeArea) {
    Texture2dUtilities::DoFloodFill(texture, picture.colors, {1, 1}, picture.Outline(), coloringtest::kRed);
    // Starts from the other end of the area than the first fill. The red left by that fill must
    // count as one connected area, or some of the three cells would stay red.
    Texture2dUtilities::DoFloodFill(texture, picture.colors, {3, 1}, picture.Outline(), coloringtest::kGreen);
    for (int x = 1; x <= 3; ++x) EXPECT_EQ(picture.colors[picture.Index(x, 1)], coloringtest::kGreen);
    const std::vector<Color32> green = picture.colors;
    // Filling with the colour that is already there must end normally and leave the buffer as it
    // was.
    Texture2dUtilities::DoFloodFill(texture, picture.colors, {2, 1}, picture.Outline(), coloringtest::kGreen);
    EXPECT_EQ(picture.colors, green);
}

// The seed (0, 0) lies on the outline. The call returns false, logs the reason and leaves both the
// buffer and the texture version alone, so a refused tap causes no upload.
TEST_F(DoFloodFillTest, ALinePixelChangesNothing) {
    testsupport::LogCapture log;
    const std::vector<Color32> before = picture.colors;
    const auto version = texture.Version();
    EXPECT_FALSE(
        Texture2dUtilities::DoFloodFill(texture, picture.colors, {0, 0}, picture.Outline(), coloringtest::kRed));
    EXPECT_TRUE(log.Contains("Black Region"));
    EXPECT_EQ(picture.colors, before);
    EXPECT_EQ(texture.Version(), version);
}

// The seed is kept as floats, because fractions just outside the picture and NaN are cases of
// their own that whole numbers could not express.
struct RefusedSeed {
    const char* name;
    float x;
    float y;
};
void PrintTo(const RefusedSeed& c, std::ostream* os) { *os << c.name; }

// Adds the parameter through WithParamInterface because DoFloodFillTest already derives from
// testing::Test; TestWithParam would bring in a second Test base.
class DoFloodFillSeedTest : public DoFloodFillTest, public ::testing::WithParamInterface<RefusedSeed> {};

TEST_P(DoFloodFillSeedTest, ASeedOutsideThePictureIsRefusedWithOneLine) {
    testsupport::LogCapture log;
    const std::vector<Color32> before = picture.colors;
    const auto version = texture.Version();
    EXPECT_FALSE(Texture2dUtilities::DoFloodFill(texture, picture.colors, {GetParam().x, GetParam().y},
                                                 picture.Outline(), coloringtest::kRed));
    // The size is asserted first, since the next check reads element 0 and must not run on an
    // empty list.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("outside the 5x3 picture"), std::string::npos) << log.Lines()[0];
    EXPECT_EQ(picture.colors, before);
    EXPECT_EQ(texture.Version(), version);
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Several positions would slip through a check made after conversion to whole numbers. Truncation
// turns -0.5 into column 0. The seed (4, 2.9) truncates to the valid index 2 * 5 + 4 = 14, but
// computed in floats it gives 2.9 * 5 + 4 = 18.5, past the last of the 15 pixels. NaN compares
// false with everything, so a test of the form x < 0 || x >= width would accept it.
INSTANTIATE_TEST_SUITE_P(
    Positions, DoFloodFillSeedTest,
    ::testing::Values(RefusedSeed{"LeftOfThePicture", -1.0f, 1.0f}, RefusedSeed{"JustLeft", -0.5f, 1.0f},
                      RefusedSeed{"RightOfThePicture", 5.0f, 1.0f}, RefusedSeed{"BelowThePicture", 2.0f, -1.0f},
                      RefusedSeed{"AboveThePicture", 2.0f, 3.0f}, RefusedSeed{"IndexPastTheEnd", 4.0f, 2.9f},
                      RefusedSeed{"NotANumber", kNaN, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// The picture has 15 pixels. The cases pass 14 colours, 16 colours, and 14 outline flags with the
// right number of colours, so each buffer is checked for its own size and a longer one is refused
// as well.
TEST_F(DoFloodFillTest, BuffersThatDoNotFitThePictureAreRefused) {
    std::vector<Color32> shortColors(picture.colors.begin(), picture.colors.end() - 1);
    std::vector<Color32> longColors = picture.colors;
    longColors.push_back(coloringtest::kClear);
    const std::span<const bool> shortOutline = picture.Outline().first(picture.colors.size() - 1);
    struct Case {
        std::span<Color32> colors;
        std::span<const bool> outline;
    };
    const Case cases[] = {
        {shortColors, picture.Outline()}, {longColors, picture.Outline()}, {picture.colors, shortOutline}};
    for (const Case& c : cases) {
        // A new capture for each case keeps the count of one line per refusal independent of the
        // cases before it.
        testsupport::LogCapture log;
        const auto version = texture.Version();
        EXPECT_FALSE(Texture2dUtilities::DoFloodFill(texture, c.colors, {2, 1}, c.outline, coloringtest::kRed));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find("do not fit a 5x3 picture"), std::string::npos) << log.Lines()[0];
        EXPECT_EQ(texture.Version(), version);
    }
    // The third case hands over the picture's own colours, so they are compared with a freshly
    // parsed box to show that nothing was painted before the refusal.
    EXPECT_EQ(picture.colors, AsciiPicture(kBox).colors);
}

TEST(FloodFillRegionTest, BadInputMarksNothing) {
    const AsciiPicture picture(kBox);
    testsupport::LogCapture log;
    // Column 7 lies outside the width of 5. The result is a reference, so its count is read before
    // the function is called again.
    const RegionGrid& outside =
        Texture2dUtilities::floodFillLineGetRegion({7, 1}, picture.colors, picture.Outline(), 5, 3);
    EXPECT_EQ(outside.Count(), 0);
    // The seed is valid here, but 4 x 3 = 12 pixels do not match the 15 colours and flags passed
    // in. Together with the call above this gives the two log lines expected at the end.
    const RegionGrid& wrongSize =
        Texture2dUtilities::floodFillLineGetRegion({1, 1}, picture.colors, picture.Outline(), 4, 3);
    EXPECT_EQ(wrongSize.Count(), 0);
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(PointsRegionTest, TextForm) {
    // The extra parentheses are needed: without them the preprocessor would split the macro's
    // arguments at the commas inside the braces.
    EXPECT_EQ((Texture2dUtilities::PointsRegion{1, 3, 7, 5}.ToString()), "(direction=1,x[3->7] y=5)");
    EXPECT_EQ((Texture2dUtilities::PointsRegion{-1, 0, 0, 12}.ToString()), "(direction=-1,x[0->0] y=12)");
}

struct BlendCase {
    const char* name;
    Color32 bottom;
    Color32 top;
    Color32 expected;
};
void PrintTo(const BlendCase& c, std::ostream* os) { *os << c.name; }

class AlphaBlendTest : public ::testing::TestWithParam<BlendCase> {};

// Both textures are two pixels wide so that the second pixel proves the blend goes past the first.
// The inputs are read again afterwards because the result must be a new texture, with neither
// source changed.
TEST_P(AlphaBlendTest, BlendsEachPixel) {
    const BlendCase& c = GetParam();
    engine::Texture bottom(2, 1);
    engine::Texture top(2, 1);
    bottom.Fill(c.bottom);
    top.Fill(c.top);
    const auto blended = Texture2dUtilities::AlphaBlend(bottom, top);
    ASSERT_NE(blended, nullptr);
    EXPECT_EQ(blended->GetPixel32(0, 0), c.expected);
    EXPECT_EQ(blended->GetPixel32(1, 0), c.expected);
    EXPECT_EQ(bottom.GetPixel32(0, 0), c.bottom);
    EXPECT_EQ(top.GetPixel32(0, 0), c.top);
}

// The expected values follow the usual "over" rule with colours not multiplied by alpha. White at
// alpha 128 over opaque black gives 255 * 128 / 255 = 128 in each channel and full alpha. With a
// clear top over a bottom of alpha 128, the weighted red of about 100 is divided by the resulting
// alpha and comes back as 200. When both are clear the resulting alpha is 0, which leaves nothing
// to divide by, and the answer is clear black.
INSTANTIATE_TEST_SUITE_P(
    Pixels, AlphaBlendTest,
    ::testing::Values(BlendCase{"ClearTopKeepsTheBottom", {10, 200, 30, 255}, {255, 255, 255, 0}, {10, 200, 30, 255}},
                      BlendCase{"OpaqueTopCoversTheBottom", {10, 200, 30, 255}, {1, 2, 3, 255}, {1, 2, 3, 255}},
                      BlendCase{"HalfTopOverOpaque", {0, 0, 0, 255}, {255, 255, 255, 128}, {128, 128, 128, 255}},
                      BlendCase{"ClearTopOverHalfBottom", {200, 100, 50, 128}, {0, 0, 0, 0}, {200, 100, 50, 128}},
                      BlendCase{"BothClearGiveClearBlack", {200, 100, 50, 0}, {10, 20, 30, 0}, {0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The widths agree and just the heights differ, so comparing widths alone would not be enough. The
// refusal is a null pointer plus a log line, and callers have to check for null.
TEST(AlphaBlendSizeTest, DifferentSizesAreRefused) {
    engine::Texture bottom(4, 3);
    engine::Texture top(4, 2);
    testsupport::LogCapture log;
    EXPECT_EQ(Texture2dUtilities::AlphaBlend(bottom, top), nullptr);
    EXPECT_TRUE(log.Contains("AlphaBlend only works with two equal sized images"));
}

struct DominantCase {
    const char* name;
    std::vector<Color32> pixels;
    bool useSample;
    Color32 expected;
};
void PrintTo(const DominantCase& c, std::ostream* os) { *os << c.name; }

// `n` copies of a colour.
std::vector<Color32> Run(Color32 c, std::size_t n) { return std::vector<Color32>(n, c); }
// Takes the first list by value, so it can be extended and returned while the caller's list stays
// as it was.
std::vector<Color32> Joined(std::vector<Color32> a, const std::vector<Color32>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class GetDominantColorTest : public ::testing::TestWithParam<DominantCase> {};

TEST_P(GetDominantColorTest, CountsEveryTenthPixel) {
    const DominantCase& c = GetParam();
    const engine::Texture unused(1, 1);
    // Starts from a colour that no case expects, so a case whose answer is clear black passes only
    // if the function really writes its result. The colours are counted from the pixel list, while
    // the 1x1 texture merely fills the parameter.
    Color32 result(1, 2, 3, 4);
    Texture2dUtilities::GetDominantColor(unused, c.pixels, result, c.useSample);
    EXPECT_EQ(result, c.expected);
}

const Color32 kBlue(0, 0, 255, 255);
const Color32 kOrange(250, 160, 10, 255);
// A run of 40 clear pixels still offers samples 0, 10, 20 and 30, but clear ones are not counted,
// so the result is clear black. The tie case has 20 pixels and therefore one orange and one blue
// sample; order decides. In the every-tenth case 18 of the 21 pixels are red, and blue still wins
// with three samples to none. With references on, the answer is a colour of the reference list and
// need not occur in the picture.
INSTANTIATE_TEST_SUITE_P(
    Samples, GetDominantColorTest,
    ::testing::Values(
        DominantCase{"NothingToCount", Run(coloringtest::kClear, 40), false, {0, 0, 0, 0}},
        DominantCase{"NothingToCountWithReferences", Run(coloringtest::kClear, 40), true, {0, 0, 0, 0}},
        DominantCase{"EmptyPicture", {}, true, {0, 0, 0, 0}},
        // Pixels 0, 10 and 20 are blue; the red in between is never sampled.
        DominantCase{"OnlyEveryTenthPixel",
                     Joined(Joined(Run(kBlue, 1), Run(coloringtest::kRed, 9)),
                            Joined(Joined(Run(kBlue, 1), Run(coloringtest::kRed, 9)), Run(kBlue, 1))),
                     false, kBlue},
        DominantCase{"ExactTieGoesToTheFirstCounted", Joined(Run(kOrange, 10), Run(kBlue, 10)), false, kOrange},
        // Red is near maroon and red (green, blue and alpha only); maroon comes first in the list.
        DominantCase{"ReferencesTieGoesToTheEarlierReference", Run(coloringtest::kRed, 30), true, {128, 0, 0, 255}},
        // Orange counts for seven references from grey on, lime for five from olive on: olive is the first counted
        // twice.
        DominantCase{"ReferencesCountManyPerSample",
                     Joined(Run(kOrange, 10), Run(Color32(0, 255, 0, 255), 10)),
                     true,
                     {128, 128, 0, 255}}),
    [](const auto& info) { return std::string(info.param.name); });

struct EqualsCase {
    const char* name;
    Color a;
    Color b;
    float sensetivity;
    bool expected;
};
void PrintTo(const EqualsCase& c, std::ostream* os) { *os << c.name; }

class ColorEqualsTest : public ::testing::TestWithParam<EqualsCase> {};

TEST_P(ColorEqualsTest, ComparesGreenBlueAndAlpha) {
    const EqualsCase& c = GetParam();
    EXPECT_EQ(Texture2dUtilities::ColorEquals(c.a, c.b, c.sensetivity), c.expected);
}

// Each channel difference must be strictly below the sensitivity: 0.49 passes at 0.5, while
// exactly 0.5 does not. It follows that a sensitivity of 0 makes even identical colours unequal,
// because 0 < 0 is false. Red takes no part, so a full difference of 1 in red still compares equal
// at 0.1.
INSTANTIATE_TEST_SUITE_P(
    Colours, ColorEqualsTest,
    ::testing::Values(EqualsCase{"OnlyRedDiffers", {0, 0.5f, 0.5f, 1}, {1, 0.5f, 0.5f, 1}, 0.1f, true},
                      EqualsCase{"GreenJustInside", {0, 0.0f, 0, 1}, {0, 0.49f, 0, 1}, 0.5f, true},
                      EqualsCase{"GreenAtTheLimit", {0, 0.0f, 0, 1}, {0, 0.5f, 0, 1}, 0.5f, false},
                      EqualsCase{"BlueDiffers", {0, 0, 0.0f, 1}, {0, 0, 0.6f, 1}, 0.5f, false},
                      EqualsCase{"AlphaDiffers", {0, 0, 0, 0.0f}, {0, 0, 0, 0.6f}, 0.5f, false},
                      EqualsCase{"NoSensitivity", {0, 0, 0, 1}, {0, 0, 0, 1}, 0.0f, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
