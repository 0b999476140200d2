#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace engine {
class Sprite;
}

// Dots on a picture's outline, so a join-the-dots puzzle draws the picture it reveals. The outline is the
// rim of the biggest opaque blob (alpha at least half) of the sprite, on a coarse grid with thin parts
// (stalks, antennae) left out, so dots keep apart; the dots are spread evenly along it, the first at the
// top, going clockwise. Points are in sprite pixels from the sprite's centre, y up.
class OutlineDots {
public:
    static constexpr int kGridCells = 48;    // across the picture's longer side
    static constexpr int kOpeningCells = 2;  // parts thinner than about twice this many cells are left out

    // `count` dots (at least 2); none when the sprite has no opaque pixel.
    static std::vector<engine::Vector2> Trace(const engine::Sprite& sprite, int count);
    // The same over a mask of width * height cells, row 0 at the bottom; points from the mask's centre.
    static std::vector<engine::Vector2> Trace(const std::vector<bool>& opaque, int width, int height, int count);
    // The mask without parts thinner than a square of 2 * radius + 1 cells (erosion, then dilation); the mask
    // itself when nothing would be left.
    static std::vector<bool> Opened(const std::vector<bool>& opaque, int width, int height, int radius);
};
