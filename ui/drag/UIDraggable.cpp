/*
 * Moves a picture with the finger by working on the canvas plane. Awake finds the canvas,
 * OnBeginDrag stores the gap between picture and finger, and OnDrag adds that gap to each new
 * finger point and limits the result. The static `IsDragging` is shared by all instances, while
 * `draggingHere_` records which one set it.
 */
#include "ui/drag/UIDraggable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/drag/PanBounds.h"
#include "ui/drag/PinchZoom.h"

void UIDraggable::Awake() {
    engine::Transform* root = GetTransform()->Root();
    canvas = root->GetGameObject()->GetComponentInChildren<engine::Canvas>();
    canvasRectTransform = canvas ? engine::RectTransform::Of(canvas->GetGameObject()) : nullptr;
    if (!canvasRectTransform)
        engine::Log::Error("UIDraggable: no canvas under the root of \"" + GetGameObject()->Name() +
                           "\"; it will not pan");
}

void UIDraggable::OnDisable() {
    // Clears the shared flag only if this instance set it; otherwise disabling one picture would
    // end the drag reported by another.
    if (draggingHere_) IsDragging = false;
    draggingHere_ = false;
}

std::optional<engine::Vector3> UIDraggable::CanvasWorldPoint(engine::Vector2 screen) const {
    const engine::RectTransform* rect = canvasRectTransform.Get();
    const engine::Canvas* owner = canvas.Get();
    if (!rect || !owner) return std::nullopt;
    // The point goes into the canvas's local space, where z is set to 0, and back out to world
    // space, so it lies on the canvas plane however that is placed.
    const engine::Vector2 local = engine::RectTransform::ScreenPointToLocalPoint(*rect, screen, owner->EventCamera());
    return rect->TransformPoint({local.x, local.y, 0.0f});
}

void UIDraggable::OnBeginDrag(engine::PointerEventData& eventData) {
    IsDragging = true;
    draggingHere_ = true;
    // Without this gap the picture would jump to put its own position under the finger.
    if (const auto point = CanvasWorldPoint(eventData.position)) offSet = GetTransform()->Position() - *point;
}

void UIDraggable::OnDrag(engine::PointerEventData& eventData) {
    if (PinchZoom::isPinchZooming) return;
    const auto point = CanvasWorldPoint(eventData.position);
    if (!point) return;
    const engine::Vector3 wanted = *point + offSet;
    const engine::Vector2 kept = CheckBounds(wanted.x, wanted.y);
    const engine::Input* input = engine::Input::Current();
    // Exactly one touch is required, so a drag event that arrives with no touch reported moves
    // nothing.
    if (input && input->TouchCount() == 1) GetTransform()->SetPosition({kept.x, kept.y, 0.0f});
}

void UIDraggable::OnEndDrag(engine::PointerEventData& /*eventData*/) {
    IsDragging = false;
    draggingHere_ = false;
}

engine::Vector2 UIDraggable::CheckBounds(float x, float y) const {
    const engine::RectTransform* rect = engine::RectTransform::Of(GetGameObject());
    if (!rect) return {x, y};
    return PanBounds::Of(*rect).Limit({x, y});
}
