#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    size_ = {std::abs(size.x), std::abs(size.y)};
    MarkShapeChanged();
}

void BoxCollider2D::LocalShapes(std::vector<ColliderShape>& out) const {
    const Vector2 h = size_ * 0.5f;
    const Vector2 c = Offset();
    ColliderShape box;
    box.points = {{c.x - h.x, c.y - h.y}, {c.x + h.x, c.y - h.y}, {c.x + h.x, c.y + h.y}, {c.x - h.x, c.y + h.y}};
    out.push_back(std::move(box));
}

}  // namespace engine
