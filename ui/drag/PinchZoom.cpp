/*
 * Resizes a picture by the change in finger spread, each frame. Update passes the result of
 * HandlePinch to DoZoom, which grows or shrinks the rectangle, undoes the step if it became too
 * small, and then moves the picture back within its bounds. The static pinch flag is shared by all
 * instances and rewritten on each Update.
 */
#include "ui/drag/PinchZoom.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "ui/drag/PanBounds.h"

void PinchZoom::Start() {
    const engine::RectTransform* rect = engine::RectTransform::Of(GetGameObject());
    if (!rect) {
        engine::Log::Error("PinchZoom: \"" + GetGameObject()->Name() + "\" is not a UI element; it will not zoom");
        return;
    }
    originalSize = rect->Size();
}

void PinchZoom::Update() { DoZoom(HandlePinch()); }

void PinchZoom::OnDisable() { isPinchZooming = false; }

float PinchZoom::HandlePinch() {
    const engine::Input* input = engine::Input::Current();
    if (!input || input->TouchCount() != 2) {
        isPinchZooming = false;
        return 0.0f;
    }
    // Set even when the fingers rest and the result is 0, so the flag means two touches, not
    // movement.
    isPinchZooming = true;
    const engine::Touch& first = input->GetTouch(0);
    const engine::Touch& second = input->GetTouch(1);
    const engine::Vector2 firstBefore = first.position - first.deltaPosition;
    const engine::Vector2 secondBefore = second.position - second.deltaPosition;
    // Fingers 300 pixels apart now and 280 a frame ago give 20.
    return (first.position - second.position).Magnitude() - (firstBefore - secondBefore).Magnitude();
}

void PinchZoom::DoZoom(float factor) {
    engine::RectTransform* rect = engine::RectTransform::Of(GetGameObject());
    if (factor == 0.0f || !rect) return;
    const engine::Vector2 previousMin = rect->OffsetMin();
    const engine::Vector2 previousMax = rect->OffsetMax();
    // Both corners move by the factor, so a factor of 20 adds 40 to the width and 40 to the
    // height.
    rect->SetOffsetMax(previousMax + engine::Vector2{factor, factor});
    rect->SetOffsetMin(previousMin - engine::Vector2{factor, factor});
    const engine::Vector2 size = rect->Size();
    // Refuses the step only when both sides fall below the starting size; the offsets saved above
    // restore the rectangle exactly.
    if (size.x < originalSize.x && size.y < originalSize.y) {
        rect->SetOffsetMin(previousMin);
        rect->SetOffsetMax(previousMax);
        return;
    }
    const engine::Vector3 at = rect->Position();
    // Must follow the resize, because the bounds come from the new offsets: shrinking near an edge
    // can open a gap that this closes.
    const engine::Vector2 kept = CheckBounds(at.x, at.y);
    rect->SetPosition({kept.x, kept.y, 0.0f});
}

engine::Vector2 PinchZoom::CheckBounds(float x, float y) const {
    const engine::RectTransform* rect = engine::RectTransform::Of(GetGameObject());
    if (!rect) return {x, y};
    return PanBounds::Of(*rect).Clamp({x, y});
}
