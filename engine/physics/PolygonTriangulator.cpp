/*
 * Tests outlines for convexity and cuts others into triangles by ear clipping: it repeatedly
 * removes a corner whose triangle holds no other corner. A simple outline of n corners without
 * straight ones gives n - 2 triangles.
 */
#include "engine/physics/PolygonTriangulator.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Positive when o, a, b turn left, zero when they lie on one line.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float SignedArea(const std::vector<Vector2>& points) {
    float area = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector2 a = points[i];
        const Vector2 b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// Expects a counter-clockwise triangle; points on its edges count as inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

bool PolygonTriangulator::IsConvex(const std::vector<Vector2>& points) {
    if (points.size() < 3) return false;
    int sign = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float turn = Cross(points[i], points[(i + 1) % points.size()], points[(i + 2) % points.size()]);
        // Straight corners are ignored, but an outline with nothing else returns false.
        if (turn == 0) continue;
        const int s = turn > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return sign != 0;
}

std::vector<std::array<Vector2, 3>> PolygonTriangulator::Triangulate(const std::vector<Vector2>& points) {
    std::vector<std::array<Vector2, 3>> triangles;
    // Zero area leaves no winding to work from.
    if (points.size() < 3 || SignedArea(points) == 0) return triangles;
    // Work counter-clockwise, so an ear is a left turn.
    std::vector<Vector2> ring = points;
    if (SignedArea(ring) < 0) std::reverse(ring.begin(), ring.end());

    std::size_t guard = ring.size() * ring.size();
    while (ring.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const Vector2 prev = ring[(i + ring.size() - 1) % ring.size()];
            const Vector2 cur = ring[i];
            const Vector2 next = ring[(i + 1) % ring.size()];
            if (Cross(prev, cur, next) <= 0) continue;
            bool blocked = false;
            for (const Vector2& p : ring) {
                // Compares by value, so a repeated corner at the same place does not block the
                // ear.
                if (p == prev || p == cur || p == next) continue;
                if (InTriangle(p, prev, cur, next)) {
                    blocked = true;
                    break;
                }
            }
            if (blocked) continue;
            triangles.push_back({prev, cur, next});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        // A self-crossing outline runs out of ears: keep what was found.
        if (!clipped) return triangles;
    }
    // The last three corners form the final triangle unless they are collinear or turn right.
    if (ring.size() == 3 && Cross(ring[0], ring[1], ring[2]) > 0) triangles.push_back({ring[0], ring[1], ring[2]});
    return triangles;
}

}  // namespace engine
