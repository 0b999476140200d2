#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A box of `Size` (local units, before the object's scale) centred on the offset.
class BoxCollider2D : public Collider2D {
public:
    const Vector2& Size() const { return size_; }
    void SetSize(Vector2 size);

    void LocalShapes(std::vector<ColliderShape>& out) const override;

private:
    Vector2 size_ = Vector2::One();
};

}  // namespace engine
