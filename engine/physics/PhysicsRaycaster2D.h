#pragma once

#include <vector>

#include "engine/events/Raycaster.h"

namespace engine {

class Collider2D;
class Physics2D;

// Reports the 2D colliders under a pointer through the main camera, topmost first: by the sorting layer
// and order of a SpriteRenderer on the collider's object, then nearer the camera, then the collider enabled
// last. Objects on layers the camera does not draw are not hit.
class PhysicsRaycaster2D : public Raycaster {
public:
    explicit PhysicsRaycaster2D(Physics2D& physics) : physics_(physics) {}

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const override;
    Priority GetPriority() const override { return Priority::Physics2D; }
    Camera* EventCamera() const override;

    // The colliders under a screen point, topmost first (what Raycast reports).
    std::vector<Collider2D*> CollidersAt(Vector2 screenPosition) const;

private:
    Physics2D& physics_;
};

}  // namespace engine
