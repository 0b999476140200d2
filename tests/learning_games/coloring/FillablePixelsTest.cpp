// The many-pixels-at-once test against the one-pixel rule, for seeds of every kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "learning_games/coloring/FillablePixels.h"
#include "learning_games/coloring/Texture2dUtilities.h"

namespace {

using engine::Color32;

// Colours that differ from each other in one channel only, alpha 255 and just below it included.
const Color32 kColors[] = {{0, 0, 0, 0},       {255, 0, 0, 255}, {255, 0, 0, 254}, {254, 0, 0, 255},
                           {255, 1, 0, 255},   {255, 0, 1, 255}, {0, 0, 0, 255},   {255, 255, 255, 255},
                           {255, 255, 255, 0}, {10, 20, 30, 128}};

// Compares the block-wise row queries of FillablePixels with isPixelSeed, pixel by pixel, on one
// random picture. Every colour in the table serves once as the seed, and the queries start at
// every column, so blocks begin at all offsets and run over the right edge.
TEST(FillablePixelsTest, RowTestsAgreeWithThePixelRule) {
    constexpr int kWidth = 150;  // blocks of 64 and 16 and a tail
    constexpr int kHeight = 3;
    std::mt19937 random(5);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kColors) - 1);
    std::vector<Color32> colors(kWidth * kHeight);
    auto outline = std::make_unique<bool[]>(colors.size());
    for (std::size_t i = 0; i < colors.size(); ++i) {
        colors[i] = kColors[pick(random)];
        // About one pixel in seven is a line, whatever its colour.
        outline[i] = random() % 7 == 0;
    }
    const std::span<const bool> lines(outline.get(), colors.size());
    for (const Color32 seed : kColors) {
        const FillablePixels pixels(colors, lines, kWidth, seed);
        const auto fillable = [&](int x, int y) {
            return Texture2dUtilities::isPixelSeed(x, y, seed, colors, lines, kWidth);
        };
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                ASSERT_EQ(pixels.IsFillable(x, y), fillable(x, y)) << x << ", " << y;
                // Fewer than 64 pixels remain near the right edge: from column 100 the count is
                // 50, and bits 50 to 63 must then read as closed.
                const int count = std::min(64, kWidth - x);
                const std::uint64_t bits = pixels.ClosedBits(x, y, count);
                for (int k = 0; k < 64; ++k) {
                    const bool closed = k >= count || !fillable(x + k, y);
                    ASSERT_EQ(((bits >> k) & 1u) != 0, closed) << "from " << x << ", bit " << k;
                }
                // With nothing closed on the way the answer is one past the row, 150, and -1 on
                // the left. A closed start gives x itself both ways.
                int right = x;
                while (right < kWidth && fillable(right, y)) ++right;
                EXPECT_EQ(pixels.FirstClosedRight(x, y), right);
                int left = x;
                while (left >= 0 && fillable(left, y)) --left;
                EXPECT_EQ(pixels.LastClosedLeft(x, y), left);
            }
        }
    }
}

}  // namespace
