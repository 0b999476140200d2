#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/math/Color.h"

// The flood fill's pixel test for one seed colour: a pixel is fillable when it is no line pixel and is
// either not fully opaque or opaque in exactly the seed's colour while the seed is opaque too. Tests many
// pixels of a row at once (SSE2 where the compiler targets it), since the fill spends its time here.
// Holds views of the caller's arrays; the caller keeps coordinates inside the picture.
class FillablePixels {
public:
    FillablePixels(std::span<const engine::Color32> colors, std::span<const bool> outline, int width,
                   engine::Color32 seed);

    bool IsFillable(int x, int y) const;
    // Bit k set when pixel (x + k, y) is not fillable, for k < count (1..64); bits from count on are set.
    std::uint64_t ClosedBits(int x, int y, int count) const;
    // The first column from x rightwards whose pixel is not fillable; the width when there is none.
    int FirstClosedRight(int x, int y) const;
    // The last column from x leftwards whose pixel is not fillable; -1 when there is none.
    int LastClosedLeft(int x, int y) const;

private:
    bool IsFillableAt(std::size_t index) const;
    std::uint16_t ClosedBits16(std::size_t index) const;

    const engine::Color32* colors_;
    const bool* outline_;
    int width_;
    engine::Color32 seedColor_;
    std::uint32_t seed_;  // the seed's four bytes as one word, compared with whole pixels
    bool seedOpaque_;
};
