/*
 * Supplies the outline to the physics as convex pieces, whole where possible and as triangles
 * otherwise; SetPoints marks the shape changed so that the fixtures are rebuilt.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/PolygonTriangulator.h"

namespace engine {

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    MarkShapeChanged();
}

void PolygonCollider2D::LocalShapes(std::vector<ColliderShape>& out) const {
    std::vector<Vector2> moved = points_;
    for (Vector2& p : moved) p += Offset();
    // Outlines with fewer than three points are not convex and triangulate to nothing, so they add
    // no shape.
    if (PolygonTriangulator::IsConvex(moved) && moved.size() <= PolygonTriangulator::kMaxConvexCorners) {
        out.push_back(ColliderShape{false, {}, 0.0f, std::move(moved)});
        return;
    }
    for (auto& triangle : PolygonTriangulator::Triangulate(moved)) {
        out.push_back(ColliderShape{false, {}, 0.0f, {triangle.begin(), triangle.end()}});
    }
}

}  // namespace engine
