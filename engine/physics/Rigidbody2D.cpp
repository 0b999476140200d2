/*
 * Moves the object to a pending target or along its velocity, and joins or leaves the Physics2D
 * service as the component is enabled and disabled.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"

namespace engine {

void Rigidbody2D::ApplyMotion(double deltaSeconds) {
    // A target pending on a static or unsimulated body is dropped, so the object does not jump
    // there once it may move again.
    if (bodyType_ == BodyType::Static || !simulated_) {
        moveTarget_.reset();
        return;
    }
    Transform* transform = GetTransform();
    Vector3 position = transform->Position();
    if (moveTarget_) {
        position.x = moveTarget_->x;
        position.y = moveTarget_->y;
        moveTarget_.reset();
    } else if (velocity_.x != 0 || velocity_.y != 0) {
        position.x += velocity_.x * static_cast<float>(deltaSeconds);
        position.y += velocity_.y * static_cast<float>(deltaSeconds);
    } else {
        return;
    }
    transform->SetPosition(position);
}

void Rigidbody2D::OnEnable() { GetWorld().Service<Physics2D>().AddBody(*this); }

void Rigidbody2D::OnDisable() {
    if (auto* physics = GetWorld().FindService<Physics2D>()) physics->RemoveBody(*this);
}

}  // namespace engine
