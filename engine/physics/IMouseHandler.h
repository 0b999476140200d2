#pragma once

namespace engine {

// Mouse-style messages for objects with a 2D collider, from the primary pointer (the mouse or the first
// finger) through the main camera: down on the topmost collider under a press, drag every frame while it
// is held, up when it is released (wherever), up-as-button when released over the same collider, enter
// and exit as the pointer moves over colliders.
class IMouseHandler {
public:
    virtual ~IMouseHandler() = default;
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}
};

}  // namespace engine
