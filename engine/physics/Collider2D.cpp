#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Collider2D::~Collider2D() {
    // The world's own teardown destroys objects without their disable hooks.
    if (physics_) physics_->Unregister(*this, false);
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    MarkShapeChanged();
}

void Collider2D::OnEnable() { GetWorld().Service<Physics2D>().Register(*this); }

void Collider2D::OnDisable() {
    if (physics_) physics_->Unregister(*this, true);
}

Bounds Collider2D::GetBounds() const {
    if (physics_) return physics_->BoundsOf(*this);
    return Bounds(GetTransform()->Position(), Vector3::Zero());
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    return physics_ && physics_->ContainsPoint(*this, worldPoint);
}

Rigidbody2D* Collider2D::AttachedRigidbody() const { return GetGameObject()->GetComponentInParent<Rigidbody2D>(); }

}  // namespace engine
