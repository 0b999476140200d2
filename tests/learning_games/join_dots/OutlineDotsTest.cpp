// Dots on a picture's outline: on the rim of its biggest blob, evenly spread, from the top, clockwise.
#include "learning_games/join_dots/OutlineDots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "WorldTest.h"
#include "engine/art/ArtKit.h"

namespace {

using engine::Vector2;

// Cells run row by row with y = 0 as the bottom row. At() answers false beyond the borders, so a
// cell at the very edge counts as having a clear neighbour there.
struct Mask {
    std::vector<bool> cells;
    int width = 0;
    int height = 0;
    bool At(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && cells[y * width + x]; }
};

// Rows top first, '#' opaque.
Mask Parse(const std::vector<std::string>& rows) {
    Mask mask;
    mask.height = static_cast<int>(rows.size());
    // The first row sets the width of the whole mask, so `rows` must not be empty and its strings
    // must be equally long.
    mask.width = static_cast<int>(rows[0].size());
    mask.cells.assign(static_cast<std::size_t>(mask.width) * mask.height, false);
    for (int r = 0; r < mask.height; ++r) {
        // Text is read from the top while y grows upward, so rows are flipped: with nine rows,
        // text row 0 is stored at y = 8 and text row 8 at y = 0.
        for (int x = 0; x < mask.width; ++x) mask.cells[(mask.height - 1 - r) * mask.width + x] = rows[r][x] == '#';
    }
    return mask;
}

// The cell a dot stands on, from its point about the mask's centre.
std::pair<int, int> CellOf(const Mask& mask, Vector2 dot) {
    // Adding half the size moves the origin from the centre to the bottom left corner: in a mask
    // 10 wide, x = -3.5 becomes 1.5, column 1. Floor puts a dot at -0.5 in column -1, where a
    // plain cast would pull it into column 0 and hide the miss.
    return {static_cast<int>(std::floor(dot.x + mask.width / 2.0f)),
            static_cast<int>(std::floor(dot.y + mask.height / 2.0f))};
}

// Only the four side neighbours count. A cell whose one clear neighbour is diagonal is not on the
// rim.
bool OnRim(const Mask& mask, int x, int y) {
    return mask.At(x, y) && (!mask.At(x - 1, y) || !mask.At(x + 1, y) || !mask.At(x, y - 1) || !mask.At(x, y + 1));
}

// Twice the signed area; negative when the points run clockwise (y up).
double Area(const std::vector<Vector2>& points) {
    double area = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector2 a = points[i];
        // The modulo joins the last point to the first. The points (0,0), (0,1), (1,0) run
        // clockwise and sum to 0 - 1 + 0 = -1, twice the area of 0.5.
        const Vector2 b = points[(i + 1) % points.size()];
        area += double(a.x) * b.y - double(b.x) * a.y;
    }
    return area;
}

// `name` becomes the suffix of the generated test's name, so it must be unique and made of letters
// and digits.
struct ShapeCase {
    const char* name;
    std::vector<std::string> rows;
    int count;
};

class OutlineShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(OutlineShapes, DotsLieOnTheRimFromTheTopClockwise) {
    const Mask mask = Parse(GetParam().rows);
    const auto dots = OutlineDots::Trace(mask.cells, mask.width, mask.height, GetParam().count);
    ASSERT_EQ(static_cast<int>(dots.size()), GetParam().count);
    // `top` ends at the number of blank rows above the shape, less one. Square has one such row,
    // so the first dot is expected at y = 10 - 2 - 0 = 8; TouchesEveryEdge has none, so at y = 4 -
    // 2 + 1 = 3.
    int top = -1;
    for (const auto& row : GetParam().rows) {
        if (row.find('#') != std::string::npos) break;
        ++top;
    }
    for (const Vector2 dot : dots) {
        const auto [x, y] = CellOf(mask, dot);
        EXPECT_TRUE(OnRim(mask, x, y)) << x << ", " << y;
    }
    EXPECT_EQ(CellOf(mask, dots[0]).second, mask.height - 2 - top) << "the first dot is on the top row";
    EXPECT_LT(Area(dots), 0) << "clockwise";
    for (std::size_t i = 0; i < dots.size(); ++i) {
        for (std::size_t j = i + 1; j < dots.size(); ++j) EXPECT_FALSE(dots[i] == dots[j]) << i << " and " << j;
    }
}

// The dent makes the outline concave, and the last shape has no clear margin, so its rim exists
// only because cells outside the mask count as clear.
INSTANTIATE_TEST_SUITE_P(
    Masks, OutlineShapes,
    ::testing::Values(ShapeCase{"Square",
                                {"..........", ".########.", ".########.", ".########.", ".########.", ".########.",
                                 ".########.", ".########.", ".########.", ".........."},
                                8},
                      ShapeCase{"HouseWithDent",
                                {"....##....", "...####...", "..######..", ".########.", ".########.", ".###..###.",
                                 ".###..###.", ".###..###.", ".........."},
                                10},
                      ShapeCase{"TouchesEveryEdge", {"######", "######", "######", "######"}, 6}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

TEST(OutlineDotsTest, TheSpeckIsNotTheOutline) {
    // The speck is higher than the blob, so a trace begun at the topmost opaque cell would follow
    // the wrong shape. The blob starts at column 3.
    const Mask mask = Parse({"#.........", "..........", "...######.", "...######.", "...######.", ".........."});
    for (const Vector2 dot : OutlineDots::Trace(mask.cells, mask.width, mask.height, 6)) {
        EXPECT_GE(CellOf(mask, dot).first, 3) << "every dot is on the big blob";
    }
}

TEST(OutlineDotsTest, NothingToTraceGivesNoDots) {
    const Mask empty = Parse({"....", "...."});
    EXPECT_TRUE(OutlineDots::Trace(empty.cells, empty.width, empty.height, 4).empty());
    const Mask square = Parse({"##", "##"});
    EXPECT_TRUE(OutlineDots::Trace(square.cells, square.width, square.height, 1).empty()) << "fewer than two dots";
    // The square holds 4 cells, while 3 by 3 would need 9.
    EXPECT_TRUE(OutlineDots::Trace(square.cells, 3, 3, 4).empty()) << "a mask of the wrong size";
    const Mask single = Parse({"...", ".#.", "..."});
    EXPECT_EQ(OutlineDots::Trace(single.cells, single.width, single.height, 3).size(), 3u) << "one cell: dots pile up";
}

TEST(OutlineDotsTest, OpeningLeavesThinPartsOut) {
    const Mask stalk = Parse({"....#.....", "....#.....", "....#.....", "..######..", "..######..", "..######..",
                              "..######..", "..######..", ".........."});
    // The stalk is one cell wide and fills y = 6 to 8 in column 4; the body below it is six wide
    // and fills y = 1 to 5.
    const std::vector<bool> opened = OutlineDots::Opened(stalk.cells, stalk.width, stalk.height, 1);
    const Mask result{opened, stalk.width, stalk.height};
    EXPECT_FALSE(result.At(4, 8)) << "the stalk goes";
    EXPECT_TRUE(result.At(4, 3)) << "the body stays";
    // A line one cell high would vanish completely, and then the input comes back unchanged
    // instead of an empty mask.
    const Mask line = Parse({"#####"});
    EXPECT_EQ(OutlineDots::Opened(line.cells, line.width, line.height, 1), line.cells) << "nothing would be left";
}

class OutlineDotsSpriteTest : public testsupport::WorldTest {};

TEST_F(OutlineDotsSpriteTest, DotsOfADrawnCircleLieOnItsEdge) {
    engine::ShapeStyle circle;
    circle.kind = engine::ShapeKind::Circle;
    circle.width = circle.height = 200;
    const engine::SpritePtr sprite = engine::ArtKit::Current().Shape(circle, "Test/Circle");
    ASSERT_TRUE(sprite);
    const auto dots = OutlineDots::Trace(*sprite, 12);
    ASSERT_EQ(dots.size(), 12u);
    // A circle 200 wide has a radius of 100, so each dot's distance from the centre is compared
    // with that. Twelve even dots are 30 degrees apart, which puts the second one near x = 50.
    for (const Vector2 dot : dots) {
        // The coarse grid keeps the outline within a cell or two of the edge.
        EXPECT_NEAR(std::hypot(dot.x, dot.y), 100.0f, 10.0f) << dot.x << ", " << dot.y;
    }
    EXPECT_NEAR(dots[0].x, 0.0f, 6.0f) << "the first dot is at the top";
    EXPECT_GT(dots[0].y, 90.0f);
    EXPECT_GT(dots[1].x, dots[0].x) << "then clockwise";
}

}  // namespace
