#pragma once

#include <cstdint>
#include <vector>

// The fill's result: one flag per pixel of a width x height picture, true where the pixel belongs to the area.
// Stored as one bit per pixel, rows of 64-bit words, so clearing a page and marking a span touch few words
// and a row scan can combine 64 flags with 64 pixel tests at once.
class RegionGrid {
public:
    RegionGrid(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // False outside the grid.
    bool Get(int x, int y) const;
    void Clear();
    // Marks columns left..right (inclusive) of row y; the caller keeps them inside the grid.
    void SetSpan(int y, int left, int right);
    // The flags of up to 64 cells of row y from column x on, bit k for column x + k; bits at or past the
    // row's end are 0.
    std::uint64_t Bits(int y, int x) const;
    // How many cells are set.
    long long Count() const;

private:
    int width_;
    int height_;
    int wordsPerRow_;
    std::vector<std::uint64_t> words_;
};
