/*
 * Describes rectangles in floats and in whole pixels, each by a corner and a size, with the far
 * edges worked out on demand. Far edges lie outside the rectangle, so neighbours sharing an edge
 * neither overlap nor both contain a point on it.
 */
#pragma once

#include <algorithm>

#include "Vector2.h"

namespace engine {

// An axis-aligned rectangle by its minimum corner (bottom-left) and size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    // Expects min to be no greater than max on either axis. Swapped corners give a negative size,
    // and such a rectangle contains no point.
    static constexpr Rect MinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 Size() const { return {width, height}; }
    // With x = 10 and width = 5 this accepts 10 up to, but not including, 15.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }
    constexpr bool Overlaps(const Rect& o) const {
        return x < o.XMax() && o.x < XMax() && y < o.YMax() && o.y < YMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Whole pixels: texture regions and screen areas.
struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr int XMax() const { return x + width; }
    constexpr int YMax() const { return y + height; }
    // A negative size counts as empty too.
    constexpr bool Empty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const RectInt&) const = default;

    // The smallest rectangle holding both (an empty one counts as absent).
    static constexpr RectInt Union(const RectInt& a, const RectInt& b) {
        // Without these checks an empty rectangle at (0, 0) would stretch the result to the
        // origin. If both are empty, b is returned as it is.
        if (a.Empty()) return b;
        if (b.Empty()) return a;
        const int x0 = std::min(a.x, b.x);
        const int y0 = std::min(a.y, b.y);
        // Any gap is covered as well: spans 0..4 and 10..12 give x = 0 and width = 12.
        return {x0, y0, std::max(a.XMax(), b.XMax()) - x0, std::max(a.YMax(), b.YMax()) - y0};
    }
    static constexpr RectInt Intersect(const RectInt& a, const RectInt& b) {
        const int x0 = std::max(a.x, b.x);
        const int y0 = std::max(a.y, b.y);
        const int x1 = std::min(a.XMax(), b.XMax());
        const int y1 = std::min(a.YMax(), b.YMax());
        // Rectangles that only touch, such as spans 0..4 and 4..8, give the all-zero rectangle and
        // not a negative or zero-width strip elsewhere.
        if (x1 <= x0 || y1 <= y0) return {};
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace engine
