#pragma once

#include "RectTransform.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/events/IBeginDragHandler.h"
#include "engine/events/IDragHandler.h"
#include "engine/events/IEndDragHandler.h"
#include "engine/events/IInitializePotentialDragHandler.h"
#include "engine/events/IScrollHandler.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class RectTransform;

// Scrolls a content rect inside a viewport (its own rect when no viewport is set) by dragging with the
// left button and by the scroll wheel, horizontally and/or vertically. Elastic movement lets the content
// be pulled past its edges and springs it back; clamped stops it at the edges; unrestricted does neither.
// After a drag the content glides on with its velocity, slowed by the deceleration rate per second, when
// inertia is on. The normalised position is 0 at the left/bottom end of the content and 1 at the right/top;
// content no larger than the viewport reads 0. onValueChanged gets the normalised position whenever the
// content or its bounds moved. The drag handlers are virtual for scrollers that decide who scrolls.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    RectTransform* Viewport() const { return viewport_.Get(); }
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType GetMovementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    float ScrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float sensitivity) { scrollSensitivity_ = sensitivity; }
    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    bool Dragging() const { return dragging_; }
    Event<Vector2>& OnValueChanged() { return onValueChanged_; }

    Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 value);
    float HorizontalNormalizedPosition() const { return NormalizedAlong(0); }
    float VerticalNormalizedPosition() const { return NormalizedAlong(1); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAlong(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAlong(value, 1); }
    void StopMovement() { velocity_ = {}; }

    // The viewport's rect and the content's bounds, both in the viewport's local space.
    Rect ViewBounds() const;
    Rect ContentBounds() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    RectTransform* ViewRect() const;
    Camera* EventCamera() const;

private:
    float NormalizedAlong(int axis) const;
    void SetNormalizedAlong(float value, int axis);
    // How far `delta` more of content movement would leave the content short of the view's edges.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void NotifyIfMoved();
    static float RubberDelta(float overStretching, float viewSize);
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1.0f;
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previousPosition_;
    Rect previousContentBounds_;
    Rect previousViewBounds_;
    bool hasPrevious_ = false;
    Event<Vector2> onValueChanged_;
};

}  // namespace engine
