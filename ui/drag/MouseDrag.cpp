/*
 * Adds up pointer travel between press and release so that a tap can be told from a drag.
 * OnMouseDown records the press point, OnMouseDrag adds to the sum, and OnMouseUp clears both
 * through OnPause. A zero `startPos` means no counted press, which is how a press in the swap area
 * turns off the drag step.
 */
#include "ui/drag/MouseDrag.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace {

engine::Vector3 Pointer() {
    const engine::Input* input = engine::Input::Current();
    return input ? engine::Vector3(input->MousePosition()) : engine::Vector3{};
}

}  // namespace

bool MouseDrag::InSwapArea(engine::Vector3 pointer) const {
    const engine::Transform* area = swapArea.Get();
    const engine::Camera* camera = engine::Camera::Main();
    // Without an area or a main camera no press is excluded.
    if (!area || !camera) return false;
    const engine::Vector3 corner = camera->WorldToScreenPoint(area->Position());
    return pointer.x < corner.x && pointer.y < corner.y;
}

void MouseDrag::OnMouseDown() {
    const engine::Vector3 pointer = Pointer();
    if (InSwapArea(pointer)) return;
    startPos = pointer;
}

void MouseDrag::OnMouseDrag() {
    if (startPos == engine::Vector3::Zero()) return;
    // Adds the whole offset from the press point, not the step since the last frame: a pointer
    // held 4 pixels away sums to 4, 8, then 12, and 144 exceeds kSwapLimit on the third frame.
    mouseDrag += Pointer() - startPos;
    if (mouseDrag.SqrMagnitude() > kSwapLimit) swapPossible = false;
}

void MouseDrag::OnMouseUp() { OnPause(); }

void MouseDrag::OnPause() {
    startPos = engine::Vector3::Zero();
    mouseDrag = engine::Vector3::Zero();
    // `mouseDrag` is cleared at once, but `swapPossible` keeps its value until the delay ends, so
    // a release handler can still read it.
    Invoke("ResetSwap", kResetSwapDelay, [this] { ResetSwap(); });
}

void MouseDrag::ResetSwap() { swapPossible = true; }

bool MouseDrag::IsMouseDragged() const { return mouseDrag.SqrMagnitude() > kDraggedLimit; }
