#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A simple polygon (convex or not, either winding) through `Points`, moved by the offset. Concave or
// many-cornered outlines are cut into triangles.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& Points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);

    void LocalShapes(std::vector<ColliderShape>& out) const override;

private:
    std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
