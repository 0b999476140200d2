#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Affine2D.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/physics/ColliderShape.h"

class b2Body;

namespace engine {

class Physics2D;
class Rigidbody2D;

// The base of the 2D colliders: an area on its object, placed by the object's Transform (read at each
// fixed step and before each query), with an offset and a trigger switch. An enabled collider on an active
// object takes part in queries, pointer raycasts and trigger messages; a disabled one in none.
class Collider2D : public Component {
public:
    const Vector2& Offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }

    // The world box around the collider (at the object's position when it is not in the physics world).
    Bounds GetBounds() const;
    bool OverlapPoint(Vector2 worldPoint) const;
    Rigidbody2D* AttachedRigidbody() const;

    // Local pieces (offset applied); the physics world scales, turns and places them.
    virtual void LocalShapes(std::vector<ColliderShape>& out) const = 0;

protected:
    Collider2D() { SetReceivesFrameCalls(false); }
    // A copy takes the fields, never the place in the physics world.
    Collider2D(const Collider2D& other) : Component(other), offset_(other.offset_), isTrigger_(other.isTrigger_) {
        SetReceivesFrameCalls(false);
    }
    ~Collider2D() override;

    void OnEnable() override;
    void OnDisable() override;
    // Subclasses call this when their size changes, so the physics world rebuilds the shape.
    void MarkShapeChanged() { ++shapeVersion_; }

private:
    friend class Physics2D;

    Vector2 offset_{};
    bool isTrigger_ = false;
    int shapeVersion_ = 0;
    // Kept by the physics world.
    Physics2D* physics_ = nullptr;
    b2Body* body_ = nullptr;
    int builtVersion_ = -1;
    float builtLinear_[4] = {0, 0, 0, 0};
    std::uint64_t sequence_ = 0;
};

}  // namespace engine
