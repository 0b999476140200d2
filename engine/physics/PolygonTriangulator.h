#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

// Cuts a simple polygon into triangles by ear clipping (either winding). A self-crossing outline gives
// what triangles it can; degenerate ones (fewer than three corners, no area) give none.
class PolygonTriangulator {
public:
    static constexpr std::size_t kMaxConvexCorners = 8;  // what one physics polygon holds

    static bool IsConvex(const std::vector<Vector2>& points);
    static std::vector<std::array<Vector2, 3>> Triangulate(const std::vector<Vector2>& points);
};

}  // namespace engine
