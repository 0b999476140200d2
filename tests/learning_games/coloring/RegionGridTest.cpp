/*
 * Marks one span of columns in the middle row of a three-row grid and checks it through three
 * readers: single cells, 64-bit windows and the total count. The spans are chosen around the
 * 64-column word boundaries, and the rows above and below must stay empty.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "learning_games/coloring/RegionGrid.h"

namespace {

struct SpanCase {
    const char* name;
    int left;
    int right;
};

void PrintTo(const SpanCase& c, std::ostream* os) { *os << c.name; }

class RegionGridSpanTest : public ::testing::TestWithParam<SpanCase> {};

// A 200-wide grid has rows of four words, the last one partly used.
TEST_P(RegionGridSpanTest, MarksExactlyTheSpanAndReadsItBackFromAnyColumn) {
    const SpanCase& c = GetParam();
    RegionGrid grid(200, 3);
    grid.SetSpan(1, c.left, c.right);
    // Starts one column before the row and ends one after it, so columns outside the grid must
    // read as unset.
    for (int x = -1; x <= 200; ++x) {
        EXPECT_EQ(grid.Get(x, 1), x >= c.left && x <= c.right) << x;
        EXPECT_FALSE(grid.Get(x, 0));
        EXPECT_FALSE(grid.Get(x, 2));
    }
    for (int x = 0; x < 200; ++x) {
        // Bit k stands for column x + k. At x = 199 just bit 0 lies in the row, so the other 63
        // must be zero.
        const std::uint64_t bits = grid.Bits(1, x);
        for (int k = 0; k < 64; ++k) {
            const int column = x + k;
            EXPECT_EQ(((bits >> k) & 1u) != 0, column >= c.left && column <= c.right && column < 200) << x << "+" << k;
        }
    }
    EXPECT_EQ(grid.Count(), c.right - c.left + 1);
    grid.Clear();
    EXPECT_EQ(grid.Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Spans, RegionGridSpanTest,
                         ::testing::Values(SpanCase{"OneCell", 5, 5}, SpanCase{"InsideAWord", 3, 60},
                                           SpanCase{"WholeWord", 64, 127}, SpanCase{"AcrossOneBoundary", 60, 70},
                                           SpanCase{"AcrossWords", 10, 190}, SpanCase{"WholeRow", 0, 199},
                                           SpanCase{"LastCell", 199, 199}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
