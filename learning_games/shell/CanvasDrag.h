#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/events/IPointerDownHandler.h"
#include "engine/events/IPointerUpHandler.h"
#include "engine/math/Vector3.h"

namespace engine {
class Canvas;
class RectTransform;
class Transform;
}  // namespace engine

// A UI element the child drags inside its canvas to a target. While held it follows the finger; on
// release a press shorter than kTapSeconds is a tap (the element goes home and stays draggable, so its
// button answers the tap alone); a longer drag released within `range` world units of the target snaps
// onto it and raises targetReached; any other release sends it home at once and raises onPointerUp.
// A tap never snaps: snapping and then jumping home in the same release would leave the owner told of a
// drop that the screen took back. A release that is not a tap is not also a click on the element's
// button, so the owner hears of each release once.
class CanvasDrag : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr double kTapSeconds = 0.15;

    engine::Ref<engine::Canvas> parentCanvas;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Transform> targetTransform;
    float range = 1.0f;

    engine::Event<> targetReached;
    engine::Event<> onPointerUp;
    engine::Event<> OnCanvasClicked;
    // Never raised here; owners may raise it themselves.
    engine::Event<> OnDropFailed;
    engine::Event<> OnMovingWithMouse;
    engine::Event<> OnMouseUpCalled;

    bool isDraggable = true;
    bool isGrabbed = false;
    engine::Vector3 defaultPos{};
    double downClickTime = 0;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // Tweens the anchored position home over `delay` seconds (0: at once, completing before it returns).
    void MoveBackToOldPos(double delay, std::function<void()> onComplete = {});
    void GoBackToDefaultPlace(double delay, std::function<void()> onComplete = {}) {
        MoveBackToOldPos(delay, std::move(onComplete));
    }
    void SetDefaultPos();
    void ResetDragging();
    // The element and the target closer than `range` in x and y.
    bool HasReachedTarget() const;
    void TargetReached();

protected:
    void Awake() override;
    void Update() override;

private:
    void FollowPointer();
};
