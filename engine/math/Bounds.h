/*
 * Keeps a 3D box as centre and half size, and works out its corners when they are needed. Growing
 * a box takes the corners, widens them and converts back through MinMax.
 */
#pragma once

#include "Vector3.h"

namespace engine {

// An axis-aligned box by centre and extents (half sizes), as renderers and colliders report it.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // Takes the full size, not the extents: a size of 4 is stored as 2.
    constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
    static constexpr Bounds MinMax(Vector3 min, Vector3 max) { return Bounds((min + max) * 0.5f, max - min); }

    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    // All faces count as inside, so a flat box with no depth still contains points at exactly its
    // z.
    constexpr bool Contains(Vector3 p) const {
        const Vector3 lo = Min();
        const Vector3 hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // A default box is the single point at the origin, not an empty box, so growing one keeps the
    // origin inside.
    constexpr void Encapsulate(Vector3 p) { *this = MinMax(Vector3::Min(Min(), p), Vector3::Max(Max(), p)); }
    constexpr void Encapsulate(const Bounds& b) {
        *this = MinMax(Vector3::Min(Min(), b.Min()), Vector3::Max(Max(), b.Max()));
    }
    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace engine
