#include "engine/physics/MouseMessages2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/IMouseHandler.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsRaycaster2D.h"

namespace engine {

MouseMessages2D::MouseMessages2D(World& world) : world_(world) {
    world_.Service<Input>();  // reads the devices first
    hook_ = world_.AddPhaseHook(FramePhase::Input, [this] { OnInputPhase(); });
}

MouseMessages2D::~MouseMessages2D() { world_.RemovePhaseHook(hook_); }

template <class Method>
void MouseMessages2D::Send(GameObject* object, Method method) {
    if (!object) return;
    std::vector<Ref<Component>> receivers;
    for (IMouseHandler* handler : object->GetComponents<IMouseHandler>())
        receivers.emplace_back(dynamic_cast<Component*>(handler));
    for (const auto& ref : receivers) {
        Component* component = ref.Get();
        if (component && component->IsActiveAndEnabled()) (dynamic_cast<IMouseHandler*>(component)->*method)();
    }
}

void MouseMessages2D::OnInputPhase() {
    Physics2D* physics = world_.FindService<Physics2D>();
    if (!physics) return;
    Input& input = world_.Service<Input>();
    const auto& touches = input.Touches();
    const bool hasPointer = !touches.empty() || (input.MousePresent() && !input.PointerBlocked());
    const Vector2 position = touches.empty() ? input.MousePosition() : touches.front().position;

    GameObject* over = nullptr;
    if (hasPointer) {
        const auto colliders = PhysicsRaycaster2D(*physics).CollidersAt(position);
        if (!colliders.empty()) over = colliders.front()->GetGameObject();
    }

    if (hovered_.Get() != over) {
        Send(hovered_.Get(), &IMouseHandler::OnMouseExit);
        hovered_ = over;
        Send(over, &IMouseHandler::OnMouseEnter);
    }

    const TouchPhase phase = touches.empty() ? TouchPhase::Ended : touches.front().phase;
    if (!touches.empty() && phase == TouchPhase::Began) {
        pressed_ = over;
        Send(over, &IMouseHandler::OnMouseDown);
    } else if (!touches.empty() && phase != TouchPhase::Ended) {
        Send(pressed_.Get(), &IMouseHandler::OnMouseDrag);
    } else if (pressed_) {
        // Released, or the pointer vanished (blocked).
        GameObject* pressed = pressed_.Get();
        pressed_ = nullptr;
        Send(pressed, &IMouseHandler::OnMouseUp);
        if (!touches.empty() && over == pressed) Send(pressed, &IMouseHandler::OnMouseUpAsButton);
    }
}

}  // namespace engine
