/*
 * Moves a UI element with the pointer between a press and its release, then leaves it on its
 * target or returns it to where the press found it. OnPointerDown records the home place and the
 * press time, Update follows the pointer while isGrabbed is set, and OnPointerUp uses both records
 * to settle the outcome. isDraggable decides whether the next press may pick the element up; a
 * snap clears it until ResetDragging or an owner sets it again.
 */
#include "learning_games/shell/CanvasDrag.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/events/PointerEventData.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

void CanvasDrag::Awake() {
    if (!rectTransform) rectTransform = engine::RectTransform::Of(GetGameObject());
    if (!parentCanvas) parentCanvas = GetGameObject()->GetComponentInParent<engine::Canvas>(true);
}

// Home is read afresh at each pick-up, so an element its owner has moved returns to its latest
// place.
void CanvasDrag::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    OnCanvasClicked.Invoke();
    downClickTime = engine::Time::TimeSinceStart();
    if (isDraggable && rectTransform) {
        const engine::Vector2 at = rectTransform->AnchoredPosition();
        defaultPos = {at.x, at.y, 0};
        isGrabbed = true;
    }
}

void CanvasDrag::Update() {
    if (!isGrabbed) return;
    OnMovingWithMouse.Invoke();
    OnCanvasClicked.Invoke();
    FollowPointer();
}

void CanvasDrag::FollowPointer() {
    const engine::Input* input = engine::Input::Current();
    engine::Canvas* canvas = parentCanvas.Get();
    if (!input || !canvas) return;
    const engine::RectTransform* canvasRect = engine::RectTransform::Of(canvas->GetGameObject());
    if (!canvasRect) return;
    // The pointer goes from screen to canvas-local to world space, so the element's own parent and
    // anchors play no part in where it lands.
    const engine::Vector2 local =
        engine::RectTransform::ScreenPointToLocalPoint(*canvasRect, input->MousePosition(), canvas->EventCamera());
    const engine::Vector3 world = canvasRect->TransformPoint({local.x, local.y, 0});
    GetTransform()->SetPosition({world.x, world.y, world.z});
}

void CanvasDrag::OnPointerUp(engine::PointerEventData& eventData) {
    // A press at 10.00 s released at 10.10 s is a tap; released at 10.30 s it is a drag, however
    // little the pointer moved.
    const bool tap = engine::Time::TimeSinceStart() - downClickTime < kTapSeconds;
    if (tap) {
        OnMouseUpCalled.Invoke();
        OnCanvasClicked.Invoke();
        // Only a press that picked the element up sends it home; a tap on a placed element leaves it there.
        if (!isGrabbed) return;
        // Must come before the move: with a delay of 0 the callback runs inside the call, and
        // clearing the flag afterwards would leave the element stuck.
        isDraggable = false;
        isGrabbed = false;
        MoveBackToOldPos(0, [this] { isDraggable = true; });
        return;
    }
    eventData.eligibleForClick = false;
    if (HasReachedTarget()) TargetReached();
    OnMouseUpCalled.Invoke();
    OnCanvasClicked.Invoke();
    // TargetReached clears isGrabbed, so a snapped element stops here instead of being sent home.
    if (!isGrabbed) return;
    isGrabbed = false;
    MoveBackToOldPos(0, [this] { isDraggable = true; });
    onPointerUp.Invoke();
}

// onComplete runs on each path, even without a rect, because callers rely on it to make the
// element draggable again.
void CanvasDrag::MoveBackToOldPos(double delay, std::function<void()> onComplete) {
    engine::RectTransform* rect = rectTransform.Get();
    if (!rect) {
        if (onComplete) onComplete();
        return;
    }
    const engine::Vector2 home{defaultPos.x, defaultPos.y};
    if (delay <= 0) {
        rect->SetAnchoredPosition(home);
        if (onComplete) onComplete();
        return;
    }
    auto tween = engine::UiTweens::AnchorPos(rect, home, delay);
    if (onComplete) tween.OnComplete(std::move(onComplete));
}

void CanvasDrag::SetDefaultPos() {
    if (!rectTransform) return;
    const engine::Vector2 at = rectTransform->AnchoredPosition();
    defaultPos = {at.x, at.y, 0};
}

void CanvasDrag::ResetDragging() {
    isDraggable = true;
    isGrabbed = false;
}

bool CanvasDrag::HasReachedTarget() const {
    const engine::Transform* target = targetTransform.Get();
    if (!target) return false;
    const engine::Vector3 a = GetTransform()->Position();
    const engine::Vector3 b = target->Position();
    // Straight-line distance, not a test per axis: with a range of 1, an offset of (0.8, 0.8) is
    // about 1.13 away and misses. Depth is ignored.
    return std::hypot(a.x - b.x, a.y - b.y) < range;
}

void CanvasDrag::TargetReached() {
    OnCanvasClicked.Invoke();
    if (const engine::Transform* target = targetTransform.Get()) GetTransform()->SetPosition(target->Position());
    // Both flags change before the event, so a listener that calls ResetDragging is not overruled.
    isDraggable = false;
    isGrabbed = false;
    targetReached.Invoke();
}
