/*
 * Answers, for one seed colour, which pixels of a row a flood fill may enter. The two search
 * methods first test a single pixel, then take windows of up to 64 pixels from ClosedBits and find
 * the nearest set bit. ClosedBits gathers its mask 16 pixels at a time with SSE2 and finishes with
 * the single-pixel test, so both paths must apply the same rule.
 */
#include "learning_games/coloring/FillablePixels.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Only the data pointers are kept, so both arrays must outlive this object, and pixels painted
// later are seen by the next test.
FillablePixels::FillablePixels(std::span<const engine::Color32> colors, std::span<const bool> outline, int width,
                               engine::Color32 seed)
    : colors_(colors.data()), outline_(outline.data()), width_(width), seedColor_(seed), seedOpaque_(seed.a == 255) {
    std::memcpy(&seed_, &seed, sizeof seed_);
}

bool FillablePixels::IsFillableAt(std::size_t index) const {
    if (outline_[index]) return false;
    const engine::Color32 c = colors_[index];
    // Any alpha below 255 is open whatever the colour. With a seed that is not opaque, every
    // opaque pixel is closed.
    return c.a != 255 || (seedOpaque_ && c.r == seedColor_.r && c.g == seedColor_.g && c.b == seedColor_.b);
}

bool FillablePixels::IsFillable(int x, int y) const {
    return IsFillableAt(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x));
}

#if defined(__SSE2__)
std::uint16_t FillablePixels::ClosedBits16(std::size_t index) const {
    // Bytes lie r, g, b, a, so a lane OR 0x00ffffff is all ones exactly when the pixel is opaque, and an
    // opaque pixel equal to an opaque seed as a whole word has the seed's r, g and b.
    const __m128i rgb = _mm_set1_epi32(0x00ffffff);
    const __m128i ones = _mm_set1_epi32(-1);
    const __m128i seed = _mm_set1_epi32(static_cast<int>(seed_));
    const auto* pixels = reinterpret_cast<const __m128i*>(colors_ + index);
    __m128i closed[4];
    for (int k = 0; k < 4; ++k) {
        const __m128i v = _mm_loadu_si128(pixels + k);
        const __m128i opaque = _mm_cmpeq_epi32(_mm_or_si128(v, rgb), ones);
        closed[k] = seedOpaque_ ? _mm_andnot_si128(_mm_cmpeq_epi32(v, seed), opaque) : opaque;
    }
    // Each lane is 0 or -1, and signed saturation keeps those values while narrowing 32 to 16 to 8
    // bits, so byte k still belongs to pixel k.
    const __m128i closedBytes =
        _mm_packs_epi16(_mm_packs_epi32(closed[0], closed[1]), _mm_packs_epi32(closed[2], closed[3]));
    const __m128i line = _mm_loadu_si128(reinterpret_cast<const __m128i*>(outline_ + index));
    const __m128i open = _mm_andnot_si128(closedBytes, _mm_cmpeq_epi8(line, _mm_setzero_si128()));
    return static_cast<std::uint16_t>(~_mm_movemask_epi8(open));
}
#endif

std::uint64_t FillablePixels::ClosedBits(int x, int y, int count) const {
    const std::size_t index =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    std::uint64_t bits = 0;
    int k = 0;
#if defined(__SSE2__)
    // The bound keeps the 16-pixel load inside the requested range; the loop below takes the rest.
    for (; k + 16 <= count; k += 16) bits |= static_cast<std::uint64_t>(ClosedBits16(index + k)) << k;
#endif
    for (; k < count; ++k) {
        if (!IsFillableAt(index + k)) bits |= 1ull << k;
    }
    // Skipped at 64, where the shift would be undefined.
    if (count < 64) bits |= ~0ull << count;
    return bits;
}

int FillablePixels::FirstClosedRight(int x, int y) const {
    // Most extensions stop at once, at the pixel that closed the span before.
    if (x < width_ && !IsFillable(x, y)) return x;
    while (x < width_) {
        const std::uint64_t closed = ClosedBits(x, y, std::min(64, width_ - x));
        // The padding bits end the scan at the row's edge: ten open pixels from x = 100 in a width
        // of 110 give bit 10, hence 110.
        if (closed != 0) return std::min(x + std::countr_zero(closed), width_);
        x += 64;
    }
    return width_;
}

int FillablePixels::LastClosedLeft(int x, int y) const {
    if (x >= 0 && !IsFillable(x, y)) return x;
    while (x >= 0) {
        const int start = std::max(0, x - 63);
        const int count = x - start + 1;
        std::uint64_t closed = ClosedBits(start, y, count);
        // Here the padding must go, or the search from the top bit would find it first. With start
        // 0, count 10 and the highest closed bit at 3, countl_zero is 60 and the result is 63 - 60
        // = 3.
        if (count < 64) closed &= (1ull << count) - 1;
        if (closed != 0) return start + 63 - std::countl_zero(closed);
        x = start - 1;
    }
    return -1;
}
