#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/IPointerDownHandler.h"
#include "engine/events/IPointerUpHandler.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/IMouseHandler.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

// Base of things the child carries with a finger: pressed, the object follows the pointer under
// `dragParent`; released, it goes back to where it was taken from at once, unless a derived class acted
// on reaching `target` (within `range` world units). Presses come as UI pointer events or as collider
// messages; an object with a collider gets both for one press, and the second is ignored.
class Drag : public engine::Component,
             public engine::IPointerDownHandler,
             public engine::IPointerUpHandler,
             public engine::IMouseHandler {
public:
    engine::Ref<engine::Transform> dragParent;
    engine::Ref<engine::Camera> viewingCamera;
    float speed = 15.0f;  // a scene value of the letter tiles; nothing moves by it
    engine::Ref<engine::Transform> target;
    float range = 0.0f;
    bool grabbed = false;
    bool backToSource = false;
    bool isScreenSpaceOverlay = false;
    engine::Vector3 sourcePosition{};
    engine::Vector3 sourceScale{1.0f, 1.0f, 1.0f};
    engine::Ref<engine::Transform> sourceParent;
    engine::Ref<engine::Transform> dragable;
    engine::Vector2 offset{};

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnMouseDown() override;
    void OnMouseUp() override;

    virtual void ExecuteWhileDragging();
    virtual void MoveBackToSource();
    virtual void Reset();
    virtual bool CanDrag() { return true; }
    virtual void Grab();
    virtual void Drop();
    virtual bool IsNearTarget();
    virtual void TargetReached() {}

protected:
    void Start() override;
    void Update() override;

    // The pointer in the space the object moves in: screen pixels on an overlay, else the camera's world.
    std::optional<engine::Vector3> PointerPoint();
    engine::Transform* Dragged() const;

private:
    bool cameraMissingReported_ = false;
};
