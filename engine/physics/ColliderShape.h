#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

// One convex piece of a collider in its object's local space (offset applied): a circle, or a convex
// polygon of at most eight corners.
struct ColliderShape {
    bool circle = false;
    Vector2 center{};
    float radius = 0.0f;
    std::vector<Vector2> points;
};

}  // namespace engine
