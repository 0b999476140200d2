/*
 * Keeps the filled area as packed bits, column x in bit x & 63 of word x >> 6 of its row. Only Get
 * checks its coordinates; SetSpan and Bits index directly.
 */
#include "learning_games/coloring/RegionGrid.h"

#include <algorithm>
#include <bit>

// Negative sizes become 0 and give an empty grid. Each row starts on a new word: 1024 columns take
// 16 words, 1025 take 17.
RegionGrid::RegionGrid(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      wordsPerRow_((width_ + 63) / 64),
      words_(static_cast<std::size_t>(wordsPerRow_) * static_cast<std::size_t>(height_), 0) {}

bool RegionGrid::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    const std::uint64_t word = words_[static_cast<std::size_t>(y) * wordsPerRow_ + static_cast<std::size_t>(x >> 6)];
    return (word >> (x & 63)) & 1u;
}

void RegionGrid::Clear() { std::fill(words_.begin(), words_.end(), 0); }

void RegionGrid::SetSpan(int y, int left, int right) {
    std::uint64_t* row = words_.data() + static_cast<std::size_t>(y) * wordsPerRow_;
    const int first = left >> 6;
    const int last = right >> 6;
    const std::uint64_t fromLeft = ~0ull << (left & 63);
    const std::uint64_t toRight = ~0ull >> (63 - (right & 63));
    // Inside one word both masks must hold at once: columns 3 to 5 set bits 3, 4 and 5 only.
    if (first == last) {
        row[first] |= fromLeft & toRight;
        return;
    }
    row[first] |= fromLeft;
    std::fill(row + first + 1, row + last, ~0ull);
    row[last] |= toRight;
}

std::uint64_t RegionGrid::Bits(int y, int x) const {
    const std::uint64_t* row = words_.data() + static_cast<std::size_t>(y) * wordsPerRow_;
    const int word = x >> 6;
    const int shift = x & 63;
    std::uint64_t bits = row[word] >> shift;
    // An unaligned x takes its upper bits from the next word. Shift 0 is excluded because shifting
    // by 64 is undefined.
    if (shift != 0 && word + 1 < wordsPerRow_) bits |= row[word + 1] << (64 - shift);
    return bits;
}

long long RegionGrid::Count() const {
    long long count = 0;
    for (const std::uint64_t word : words_) count += std::popcount(word);
    return count;
}
