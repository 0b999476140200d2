#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldHookId.h"

namespace engine {
class World;
}  // namespace engine

namespace engine {

class Collider2D;

// Sends IMouseHandler messages to objects with 2D colliders from the primary pointer (see IMouseHandler).
// Made with the physics world; runs in FramePhase::Input after Input has read the devices.
class MouseMessages2D {
public:
    explicit MouseMessages2D(World& world);
    ~MouseMessages2D();
    MouseMessages2D(const MouseMessages2D&) = delete;
    MouseMessages2D& operator=(const MouseMessages2D&) = delete;

private:
    void OnInputPhase();
    template <class Method>
    static void Send(GameObject* object, Method method);

    World& world_;
    WorldHookId hook_;
    Ref<GameObject> hovered_;
    Ref<GameObject> pressed_;
};

}  // namespace engine
