#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle of `Radius` around the offset; the larger of the object's x and y scales sizes it.
class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);

    void LocalShapes(std::vector<ColliderShape>& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
