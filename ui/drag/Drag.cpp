/*
 * Carries an object under the pointer and puts it back when it is let go. Both press paths end in
 * OnPointerDown, which calls Grab if CanDrag allows it, and both release paths end in OnPointerUp,
 * which calls Drop. These only record state: `grabbed` and `backToSource` are read by Update,
 * which does the moving. Derived classes hook in through the virtual steps, chiefly TargetReached,
 * which does nothing here.
 */
#include "ui/drag/Drag.h"

#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace {

constexpr float kBackAtSource = 0.01f;

std::string Text(const engine::Vector3& v) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
    return buffer;
}

engine::PointerEventData PointerAt(engine::GameObject* object) {
    engine::PointerEventData data;
    if (const engine::Input* input = engine::Input::Current()) data.position = input->MousePosition();
    data.pointerPress = object;
    return data;
}

}  // namespace

void Drag::Start() {
    engine::Transform* own = GetTransform();
    sourceParent = own->Parent();
    sourcePosition = own->Position();
    sourceScale = own->LocalScale();
    // This replaces an earlier value of `dragable`, so a class that carries some other object must
    // assign it after this Start has run.
    dragable = own;
    if (!viewingCamera) viewingCamera = engine::Camera::Main();
}

engine::Transform* Drag::Dragged() const { return dragable ? dragable.Get() : GetTransform(); }

std::optional<engine::Vector3> Drag::PointerPoint() {
    const engine::Input* input = engine::Input::Current();
    if (!input) return std::nullopt;
    const engine::Vector2 screen = input->MousePosition();
    if (isScreenSpaceOverlay) return engine::Vector3{screen.x, screen.y, 0.0f};
    const engine::Camera* camera = viewingCamera ? viewingCamera.Get() : engine::Camera::Main();
    if (!camera) {
        if (!cameraMissingReported_)
            engine::Log::Error("Drag: no camera to place \"" + GetGameObject()->Name() + "\" under the pointer");
        cameraMissingReported_ = true;
        return std::nullopt;
    }
    return camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
}

void Drag::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (grabbed) return;  // the same press through the other path
    if (CanDrag()) Grab();
}

void Drag::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    if (grabbed) Drop();
}

void Drag::OnMouseDown() {
    engine::PointerEventData data = PointerAt(GetGameObject());
    OnPointerDown(data);
}

void Drag::OnMouseUp() {
    engine::PointerEventData data = PointerAt(GetGameObject());
    OnPointerUp(data);
}

// Without a pointer position the press is dropped before anything changes. Position and scale are
// taken before the reparenting, because local scale is relative to the parent. `sourceParent` is
// not refreshed, so the object returns under the parent it had at Start.
void Drag::Grab() {
    const auto pointer = PointerPoint();
    if (!pointer) return;
    engine::Transform* moved = Dragged();
    sourcePosition = moved->Position();
    sourceScale = moved->LocalScale();
    moved->SetParent(dragParent.Get(), true);
    const engine::Vector3 at = moved->Position();
    // Keeps the gripped spot under the pointer: pressed at x 7 on an object at x 5, the offset is
    // 2, and a pointer at x 10 later puts the object at x 8.
    offset = {pointer->x - at.x, pointer->y - at.y};
    grabbed = true;
    backToSource = false;
}

void Drag::Update() {
    if (grabbed) {
        // With no pointer position the object stays put for the frame, but the target test below
        // still runs.
        if (const auto pointer = PointerPoint())
            Dragged()->SetPosition({pointer->x - offset.x, pointer->y - offset.y, 0.0f});
        ExecuteWhileDragging();
    }
    // Tested apart from `grabbed`, after it, so a Drop made by an override during the drag step is
    // carried out in the same frame.
    if (backToSource) MoveBackToSource();
}

void Drag::ExecuteWhileDragging() {
    if (IsNearTarget()) TargetReached();
}

// The comparison is strict, so with `range` left at 0 the target is never reached.
bool Drag::IsNearTarget() {
    const engine::Transform* goal = target.Get();
    if (!goal) return false;
    const engine::Vector3 goalAt = goal->Position();
    const engine::Vector3 at = Dragged()->Position();
    const float distance = engine::Vector3::Distance(at, goalAt);
    engine::Log::AppError(Text(goalAt) + "====" + Text(at));
    engine::Log::AppError("TargetValue  " + std::to_string(distance));
    return distance < range;
}

void Drag::Drop() {
    grabbed = false;
    backToSource = true;
}

void Drag::MoveBackToSource() {
    engine::Transform* moved = Dragged();
    moved->SetPosition(sourcePosition);
    if (engine::Vector3::Distance(moved->Position(), sourcePosition) < kBackAtSource) {
        moved->SetParent(sourceParent.Get(), true);
        // Set after the parent, since a local scale means a different size under a different
        // parent.
        moved->SetLocalScale(sourceScale);
        backToSource = false;
    }
}

// Ends a drag or a pending return without moving the object or giving it back its parent.
void Drag::Reset() {
    grabbed = false;
    backToSource = false;
}
