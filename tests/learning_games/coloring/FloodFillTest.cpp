// The area the fill finds: tiny pictures with their expected areas, and random pictures against a plain
// breadth-first search.
#include <gtest/gtest.h>

#include <ostream>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "AsciiPicture.h"
#include "engine/render/Texture.h"
#include "learning_games/coloring/Texture2dUtilities.h"

namespace {

using coloringtest::AsciiPicture;
using engine::Color32;

// Checks the flood fill in two ways: against small drawn pictures with a known area, and against a
// simple search on random pictures. Both look at the region grid the fill returns and at the
// pixels it paints. Drawn rows run from the top while texture rows run from the bottom, so seeds
// and results are flipped between the two. The last tests cover the grid itself, which is shared
// between calls and kept while the size stays the same.
struct AreaCase {
    const char* name;
    std::vector<std::string> picture;
    int column;  // the seed, as seen
    int rowAsSeen;
    std::vector<std::string> expected;  // '*' where the area is
};

// GoogleTest finds this by argument lookup and prints the case's name in a failure instead of the
// raw bytes of the struct.
void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.name; }

// The picture's rows with the grid's cells drawn as '*'.
std::vector<std::string> Drawn(const std::vector<std::string>& picture, const RegionGrid& grid) {
    std::vector<std::string> rows = picture;
    const int height = static_cast<int>(rows.size());
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < static_cast<int>(rows[static_cast<std::size_t>(row)].size()); ++x) {
            // Row 0 as drawn is the top, which is texture row height - 1. Characters outside the
            // area stay as they were, so a wrong result can be read as a picture.
            if (grid.Get(x, height - 1 - row)) rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(x)] = '*';
        }
    }
    return rows;
}

// The pictures read as drawn.
// clang-format off
const std::vector<AreaCase> kAreaCases = {
    {"ClosedBox",
     {"..........",
      ".######...",
      ".#....#...",
      ".#....#...",
      ".######...",
      ".........."},
     3, 2,
     {"..........",
      ".######...",
      ".#****#...",
      ".#****#...",
      ".######...",
      ".........."}},
    {"DiagonalGapDoesNotJoin",
     {"......",
      ".####.",
      ".#..#.",
      ".#..#.",
      ".###..",
      "......"},
     2, 2,
     {"......",
      ".####.",
      ".#**#.",
      ".#**#.",
      ".###..",
      "......"}},
    {"UShapeFromTheTopOfAnArm",
     {"#######",
      "#.###.#",
      "#.###.#",
      "#.....#",
      "#######"},
     1, 1,
     {"#######",
      "#*###*#",
      "#*###*#",
      "#*****#",
      "#######"}},
    {"UpsideDownUFromTheFootOfAnArm",
     {"#######",
      "#.....#",
      "#.###.#",
      "#.###.#",
      "#######"},
     5, 3,
     {"#######",
      "#*****#",
      "#*###*#",
      "#*###*#",
      "#######"}},
    {"CombWithTeethBothWays",
     {"#########",
      "#.#.#.#.#",
      "#.......#",
      "##.#.#.##",
      "#.......#",
      "#########"},
     4, 2,
     {"#########",
      "#*#*#*#*#",
      "#*******#",
      "##*#*#*##",
      "#*******#",
      "#########"}},
    {"Spiral",
     {"#########",
      "#.......#",
      "#######.#",
      "#.....#.#",
      "#.###.#.#",
      "#.#...#.#",
      "#.#####.#",
      "#.......#",
      "#########"},
     3, 5,
     {"#########",
      "#*******#",
      "#######*#",
      "#*****#*#",
      "#*###*#*#",
      "#*#***#*#",
      "#*#####*#",
      "#*******#",
      "#########"}},
    {"AreaTouchingAllFourEdges",
     {"........",
      "..####..",
      "..#..#..",
      "..####..",
      "........"},
     7, 0,
     {"********",
      "**####**",
      "**#..#**",
      "**####**",
      "********"}},
    {"TransparentLinePixelsStillClose",
     {"......",
      ".+~~+.",
      ".~..+.",
      ".++~+.",
      "......"},
     2, 2,
     {"......",
      ".+~~+.",
      ".~**+.",
      ".++~+.",
      "......"}},
    {"ClearSeedStopsAtPaintOfAnyColour",
     {"rr..gg",
      "rr..gg",
      "##.###",
      "hh.rr."},
     2, 0,
     {"rr**gg",
      "rr**gg",
      "##*###",
      "***rr."}},
    {"PaintedSeedTakesItsColourAndClearPixels",
     {"rr..gg",
      "rr..gg",
      "##.###",
      "hh.rr."},
     0, 0,
     {"****gg",
      "****gg",
      "##*###",
      "******"}},
    {"OnePixelPicture", {"."}, 0, 0, {"*"}},
    {"OneColumnThroughALine",
     {".", ".", "#", "."},
     0, 0,
     {"*", "*", "#", "."}},
};
// clang-format on

class FloodFillAreaTest : public ::testing::TestWithParam<AreaCase> {};

TEST_P(FloodFillAreaTest, MarksExactlyTheConnectedArea) {
    const AreaCase& c = GetParam();
    const AsciiPicture picture(c.picture);
    // The seed's row is flipped to a texture row: in ClosedBox, row 2 as seen of 6 becomes 6 - 1 -
    // 2 = 3. The result refers to the shared grid, so it has to be used before the next fill.
    const RegionGrid& grid = Texture2dUtilities::floodFillLineGetRegion(
        {static_cast<float>(c.column), static_cast<float>(picture.TextureRow(c.rowAsSeen))}, picture.colors,
        picture.Outline(), picture.width, picture.height);
    EXPECT_EQ(Drawn(c.picture, grid), c.expected);
}

TEST_P(FloodFillAreaTest, PaintsTheSameArea) {
    const AreaCase& c = GetParam();
    AsciiPicture picture(c.picture);
    engine::Texture texture(picture.width, picture.height);
    // The fill writes into picture.colors, so a copy is needed to show that pixels outside the
    // area kept their colour.
    const std::vector<Color32> before = picture.colors;
    const Color32 blue(0, 0, 255, 255);
    ASSERT_TRUE(Texture2dUtilities::DoFloodFill(
        texture, picture.colors, {static_cast<float>(c.column), static_cast<float>(picture.TextureRow(c.rowAsSeen))},
        picture.Outline(), blue));
    for (int row = 0; row < picture.height; ++row) {
        for (int x = 0; x < picture.width; ++x) {
            const std::size_t i = picture.Index(x, picture.TextureRow(row));
            const bool filled = c.expected[static_cast<std::size_t>(row)][static_cast<std::size_t>(x)] == '*';
            EXPECT_EQ(picture.colors[i], filled ? blue : before[i])
                << "at column " << x << ", row " << row << " as seen";
        }
    }
    // The texture must equal the whole array, not just the painted area, since it was created
    // separately from the picture.
    EXPECT_EQ(texture.Pixels32(), picture.colors);
}

// The names become part of the test names, so each must be unique and made of letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(Pictures, FloodFillAreaTest, ::testing::ValuesIn(kAreaCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The reference: a plain 4-connected breadth-first search over the fillable pixels.
std::vector<bool> SearchedArea(const AsciiPicture& p, int x0, int y0) {
    const Color32 seed = p.colors[p.Index(x0, y0)];
    const auto fillable = [&](int x, int y) {
        const std::size_t i = p.Index(x, y);
        // The flag is tested before the colour, so a line closes the area even where its colour is
        // clear.
        if (p.outline[i]) return false;
        const Color32 c = p.colors[i];
        // Anything not fully opaque can be filled from any seed. An opaque pixel joins only an
        // opaque seed of the same red, green and blue: from a red seed the fill takes
        // half-transparent green but stops at opaque green, and from a clear seed it stops at both
        // paints.
        return c.a != 255 || (seed.a == 255 && c.r == seed.r && c.g == seed.g && c.b == seed.b);
    };
    std::vector<bool> area(p.colors.size(), false);
    std::queue<std::pair<int, int>> open;
    // The seed is marked without being tested, so callers must not pass a line pixel.
    area[p.Index(x0, y0)] = true;
    open.emplace(x0, y0);
    while (!open.empty()) {
        // The pair is copied, so x and y stay valid after the pop.
        const auto [x, y] = open.front();
        open.pop();
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& step : steps) {
            const int nx = x + step[0];
            const int ny = y + step[1];
            // Must come before Index is used: x = width would otherwise give the first pixel of
            // the next row, and the area would leak round the edge.
            if (nx < 0 || ny < 0 || nx >= p.width || ny >= p.height) continue;
            if (area[p.Index(nx, ny)] || !fillable(nx, ny)) continue;
            // Marked when queued, not when taken out, so a pixel with several filled neighbours
            // enters the queue only once.
            area[p.Index(nx, ny)] = true;
            open.emplace(nx, ny);
        }
    }
    return area;
}

// Random pictures with lines, paint and half-transparent pixels; widths around the 16- and 64-pixel
// blocks the fill tests at once.
AsciiPicture RandomPicture(std::mt19937& random, int width, int height) {
    AsciiPicture p(width, height);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // The share of line pixels varies from 0.15 to 0.5 per picture, giving both open and crowded
    // ones.
    const float lines = 0.15f + 0.35f * unit(random);
    // Red with alpha 254 looks like opaque red but follows the rule for transparent pixels, which
    // catches a fill that compares colours without alpha.
    const Color32 palette[] = {coloringtest::kClear, coloringtest::kRed, coloringtest::kGreen, coloringtest::kHalfGreen,
                               Color32(255, 0, 0, 254)};
    std::uniform_int_distribution<int> pick(0, 4);
    for (std::size_t i = 0; i < p.colors.size(); ++i) {
        if (unit(random) < lines) {
            p.outline[i] = true;
            p.colors[i] = unit(random) < 0.5f ? coloringtest::kBlack : coloringtest::kHalfBlack;
        } else {
            // Mostly clear, so areas grow large enough to wind.
            p.colors[i] = unit(random) < 0.6f ? coloringtest::kClear : palette[pick(random)];
        }
    }
    return p;
}

TEST(FloodFillDifferentialTest, MatchesABreadthFirstSearchOnRandomPictures) {
    // A fixed seed makes a failure repeatable with the same standard library; the distributions
    // may give other values with another one.
    std::mt19937 random(20240613);
    const int widths[] = {1, 2, 15, 16, 17, 63, 64, 65, 100, 130};
    std::uniform_int_distribution<int> heights(1, 48);
    int compared = 0;
    for (int round = 0; round < 60; ++round) {
        // Sixty rounds over ten widths use each width six times.
        const int width = widths[static_cast<std::size_t>(round) % std::size(widths)];
        AsciiPicture p = RandomPicture(random, width, heights(random));
        for (int seedTry = 0; seedTry < 8; ++seedTry) {
            const int x0 = std::uniform_int_distribution<int>(0, p.width - 1)(random);
            const int y0 = std::uniform_int_distribution<int>(0, p.height - 1)(random);
            // A seed on a line has no area to compare.
            if (p.outline[p.Index(x0, y0)]) continue;
            const std::vector<bool> expected = SearchedArea(p, x0, y0);
            const RegionGrid& grid = Texture2dUtilities::floodFillLineGetRegion(
                {static_cast<float>(x0), static_cast<float>(y0)}, p.colors, p.Outline(), p.width, p.height);
            for (int y = 0; y < p.height; ++y) {
                for (int x = 0; x < p.width; ++x) {
                    ASSERT_EQ(grid.Get(x, y), expected[p.Index(x, y)])
                        << "round " << round << ", " << p.width << "x" << p.height << ", seed (" << x0 << ", " << y0
                        << "), pixel (" << x << ", " << y << ")";
                }
            }
            // Counts the seeds really compared, so the check at the end fails if every one was
            // skipped.
            ++compared;
        }
    }
    EXPECT_GT(compared, 0);
}

TEST(FloodFillDifferentialTest, PaintingMatchesTheSearchOnRandomPictures) {
    std::mt19937 random(77);
    for (int round = 0; round < 40; ++round) {
        // Widths run from 33 to 72, so they fall on both sides of 64.
        AsciiPicture p = RandomPicture(random, 33 + round, 40);
        const int x0 = std::uniform_int_distribution<int>(0, p.width - 1)(random);
        const int y0 = std::uniform_int_distribution<int>(0, p.height - 1)(random);
        if (p.outline[p.Index(x0, y0)]) continue;
        const std::vector<bool> area = SearchedArea(p, x0, y0);
        const std::vector<Color32> before = p.colors;
        engine::Texture texture(p.width, p.height);
        // Asks for alpha 40, while the comparison below expects 255: the fill paints opaque
        // whatever alpha it is given.
        ASSERT_TRUE(Texture2dUtilities::DoFloodFill(texture, p.colors, {static_cast<float>(x0), static_cast<float>(y0)},
                                                    p.Outline(), Color32(10, 20, 30, 40)));
        for (std::size_t i = 0; i < p.colors.size(); ++i) {
            ASSERT_EQ(p.colors[i], area[i] ? Color32(10, 20, 30, 255) : before[i])
                << "round " << round << ", pixel " << i;
        }
    }
}

TEST(FloodFillGridTest, SameSizeReusesTheGridAndAnotherSizeReplacesIt) {
    const AsciiPicture small({"...", "..."});
    const AsciiPicture wide({"....", "...."});
    const RegionGrid* first = &Texture2dUtilities::floodFillLineGetRegion({0, 0}, small.colors, small.Outline(), 3, 2);
    // The seed differs but the size does not, so the same grid object must come back.
    const RegionGrid* again = &Texture2dUtilities::floodFillLineGetRegion({1, 1}, small.colors, small.Outline(), 3, 2);
    EXPECT_EQ(first, again);
    const RegionGrid& other = Texture2dUtilities::floodFillLineGetRegion({0, 0}, wide.colors, wide.Outline(), 4, 2);
    EXPECT_NE(&other, first);
    EXPECT_EQ(other.Width(), 4);
    EXPECT_EQ(other.Height(), 2);
    // LastRegion has to follow the replacement and point at the grid of the latest fill.
    EXPECT_EQ(Texture2dUtilities::LastRegion(), &other);
}

TEST(FloodFillGridTest, AReusedGridForgetsTheLastArea) {
    const AsciiPicture picture({"..#..", "..#.."});
    // Fills the two columns left of the line first. If the grid were not emptied before the second
    // fill, they would still be marked and the rows would read **#** instead of ..#**.
    Texture2dUtilities::floodFillLineGetRegion({0, 0}, picture.colors, picture.Outline(), 5, 2);
    const RegionGrid& grid =
        Texture2dUtilities::floodFillLineGetRegion({4, 0}, picture.colors, picture.Outline(), 5, 2);
    EXPECT_EQ(Drawn({"..#..", "..#.."}, grid), (std::vector<std::string>{"..#**", "..#**"}));
}

}  // namespace
