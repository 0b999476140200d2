#include "engine/physics/CircleCollider2D.h"

#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = std::abs(radius);
    MarkShapeChanged();
}

void CircleCollider2D::LocalShapes(std::vector<ColliderShape>& out) const {
    ColliderShape circle;
    circle.circle = true;
    circle.center = Offset();
    circle.radius = radius_;
    out.push_back(std::move(circle));
}

}  // namespace engine
