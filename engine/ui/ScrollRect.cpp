/*
 * Moves a content rectangle under a view by drag, wheel, glide or a directly set position, and
 * raises an event when something changed. Measuring is done in the view's local space by
 * ViewBounds and ContentBounds, while moves are written to the content's anchored position or,
 * from SetNormalizedAlong, to its local position. The drag handlers follow the pointer from a
 * start stored in OnBeginDrag, and LateUpdate springs, glides or gathers velocity. NotifyIfMoved
 * stores the last position, which LateUpdate needs for the drag velocity, so that velocity must be
 * worked out before the call.
 */
#include "ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Canvas.h"
#include "RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/events/PointerEventData.h"

namespace engine {
namespace {

float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Along(const Rect& r, int axis, bool max) { return axis == 0 ? (max ? r.XMax() : r.x) : (max ? r.YMax() : r.y); }
float SizeAlong(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

}  // namespace

// A copy starts at rest and not dragged.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Component(other),
      content_(other.content_),
      viewport_(other.viewport_),
      horizontal_(other.horizontal_),
      vertical_(other.vertical_),
      movementType_(other.movementType_),
      elasticity_(other.elasticity_),
      inertia_(other.inertia_),
      decelerationRate_(other.decelerationRate_),
      scrollSensitivity_(other.scrollSensitivity_),
      onValueChanged_(other.onValueChanged_) {}

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* viewport = viewport_.Get()) return viewport;
    return dynamic_cast<RectTransform*>(GetTransform());
}

Camera* ScrollRect::EventCamera() const {
    for (const Transform* t = GetTransform(); t; t = t->Parent()) {
        if (Canvas* canvas = t->GetGameObject()->GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled()) {
            return canvas->EventCamera();
        }
    }
    return nullptr;
}

Rect ScrollRect::ViewBounds() const {
    const RectTransform* view = ViewRect();
    return view ? view->GetRect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    const RectTransform* content = content_.Get();
    const RectTransform* view = ViewRect();
    if (!content || !view) return {};
    // Taking the extremes of all four corners gives an upright box in view space even when the
    // content is rotated or scaled.
    Vector3 corners[4];
    content->GetWorldCorners(corners);
    Vector2 lo = view->InverseTransformPoint(corners[0]).XY();
    Vector2 hi = lo;
    for (const Vector3& corner : corners) {
        const Vector2 p = view->InverseTransformPoint(corner).XY();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    Rect bounds = Rect::MinMax(lo, hi);
    // Content smaller than the view counts as view-sized around the content's pivot, so it rests
    // where its pivot puts it instead of at an edge.
    const Rect viewBounds = ViewBounds();
    const Vector2 pivot = content->Pivot();
    // With a view 100 wide, content 60 wide and pivot x 0.5, grow is 40 and the left edge moves 20
    // outward; with pivot 0 it stays.
    if (bounds.width < viewBounds.width) {
        const float grow = viewBounds.width - bounds.width;
        bounds.x -= grow * pivot.x;
        bounds.width = viewBounds.width;
    }
    if (bounds.height < viewBounds.height) {
        const float grow = viewBounds.height - bounds.height;
        bounds.y -= grow * pivot.y;
        bounds.height = viewBounds.height;
    }
    return bounds;
}

float ScrollRect::NormalizedAlong(int axis) const {
    const Rect view = ViewBounds();
    const Rect content = ContentBounds();
    const float hidden = SizeAlong(content, axis) - SizeAlong(view, axis);
    // Nothing is hidden, so there is nothing to divide by; the answer is 1 if the content starts
    // before the view does, else 0.
    if (hidden <= 0.0f) return Along(view, axis, false) > Along(content, axis, false) ? 1.0f : 0.0f;
    return (Along(view, axis, false) - Along(content, axis, false)) / hidden;
}

void ScrollRect::SetNormalizedAlong(float value, int axis) {
    if (!std::isfinite(value)) {
        // A position made from 0 / 0 (one page of one) would move the content to NaN.
        Log::Warning("ScrollRect on '" + Name() + "': normalized position " + std::to_string(value) + " ignored");
        return;
    }
    RectTransform* content = content_.Get();
    RectTransform* view = ViewRect();
    if (!content || !view) return;
    const Rect viewBounds = ViewBounds();
    const Rect contentBounds = ContentBounds();
    const float hidden = SizeAlong(contentBounds, axis) - SizeAlong(viewBounds, axis);
    // The inverse of NormalizedAlong: 0.25 with 200 hidden and the view at 0 wants the content's
    // low edge at -50. Values outside 0 to 1 are not clamped.
    const float wantedMin = Along(viewBounds, axis, false) - value * hidden;
    const float shift = wantedMin - Along(contentBounds, axis, false);
    if (std::fabs(shift) <= 0.001f) return;
    // The shift is in view space; the content moves in its parent's.
    Vector3 delta;
    (axis == 0 ? delta.x : delta.y) = shift;
    const Vector3 world = view->TransformVector(delta);
    const Transform* parent = content->Parent();
    const Vector3 local = parent ? parent->InverseTransformVector(world) : world;
    content->SetLocalPosition(content->LocalPosition() + Vector3{local.x, local.y, 0.0f});
    // Otherwise a running glide would carry the content off the position just set.
    Along(velocity_, axis) = 0.0f;
    NotifyIfMoved();
}

// Each axis notifies by itself, so one call can raise onValueChanged twice.
void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedAlong(value.x, 0);
    SetNormalizedAlong(value.y, 1);
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    const Rect view = ViewBounds();
    const Rect content = ContentBounds();
    for (int axis : {0, 1}) {
        if (!(axis == 0 ? horizontal_ : vertical_)) continue;
        const float lo = Along(content, axis, false) + Along(delta, axis);
        const float hi = Along(content, axis, true) + Along(delta, axis);
        // View 0 to 100 and content 10 to 310 give -10 here. With content set, ContentBounds is at
        // least as large as the view, so both edges cannot fall short at once; the 0.001 ignores
        // rounding noise.
        if (lo > Along(view, axis, false) + 0.001f) {
            Along(offset, axis) = Along(view, axis, false) - lo;
        } else if (hi < Along(view, axis, true) - 0.001f) {
            Along(offset, axis) = Along(view, axis, true) - hi;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (!content) return;
    const Vector2 current = content->AnchoredPosition();
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position != current) content->SetAnchoredPosition(position);
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    const float sign = overStretching < 0.0f ? -1.0f : 1.0f;
    // Grows ever more slowly toward viewSize: a stretch of 100 on a view of 100 gives (1 - 1 /
    // 1.55) * 100, about 35.5.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

float ScrollRect::SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // A critically damped spring toward the target.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // No overshoot past the target.
    if ((target - current > 0.0f) == (result > target)) {
        // Going from 0 to 10, a result of 11 compares true with true and lands here; from 20 to
        // 10, a result of 9 compares false with false.
        result = target;
        velocity = dt > 0.0f ? (result - target) / dt : 0.0f;
    }
    return result;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* view = ViewRect();
    if (eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !content_ || !view) return;
    // Both starting points are kept so OnDrag can work from the total pointer movement; adding up
    // steps would let the content drift from the cursor once an edge correction had cut a step
    // short.
    pointerStart_ = RectTransform::ScreenPointToLocalPoint(*view, eventData.position, EventCamera());
    contentStart_ = content_->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* view = ViewRect();
    if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !content_ ||
        !view) {
        return;
    }
    const Vector2 cursor = RectTransform::ScreenPointToLocalPoint(*view, eventData.position, EventCamera());
    Vector2 position = contentStart_ + (cursor - pointerStart_);
    const Vector2 offset = CalculateOffset(position - content_->AnchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        // The offset has just put the content back at its edge; this lets it past again by the
        // damped amount. Pulled 100 beyond a view 100 wide, it shows about 35.5.
        const Rect bounds = ViewBounds();
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, bounds.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, bounds.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !content_) return;
    Vector2 delta = eventData.scrollDelta;
    // Wheel up shows what is above: the content moves down.
    delta.y = -delta.y;
    if (vertical_ && !horizontal_) {
        // With one axis on, the stronger wheel direction drives it, so a sideways wheel still
        // scrolls a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = content_->AnchoredPosition() + delta * scrollSensitivity_;
    if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content_->AnchoredPosition());
    SetContentAnchoredPosition(position);
    NotifyIfMoved();
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    if (!content) return;
    const float dt = static_cast<float>(Time::UnscaledDeltaTime());
    Vector2 offset = CalculateOffset({});
    if (!dragging_ && dt > 0.0f && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = content->AnchoredPosition();
        for (int axis : {0, 1}) {
            if (movementType_ == MovementType::Elastic && Along(offset, axis) != 0.0f) {
                float speed = Along(velocity_, axis);
                const float target = Along(position, axis) + Along(offset, axis);
                // The spring takes over the glide's velocity, so content flung past an edge slows
                // and returns without a jerk.
                Along(position, axis) = SmoothDamp(Along(position, axis), target, speed, elasticity_, dt);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                Along(velocity_, axis) = speed;
            } else if (inertia_) {
                // The rate is the share of velocity left after one second, so the slowing does not
                // depend on frame rate: at 0.135, two steps of 0.5 s leave 0.367 * 0.367, again
                // 0.135.
                Along(velocity_, axis) *= std::pow(decelerationRate_, dt);
                if (std::fabs(Along(velocity_, axis)) < 1.0f) Along(velocity_, axis) = 0.0f;
                Along(position, axis) += Along(velocity_, axis) * dt;
            } else {
                Along(velocity_, axis) = 0.0f;
            }
        }
        if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0.0f) {
        // previousPosition_ still holds the place stored by the last NotifyIfMoved. The blend
        // smooths uneven pointer steps: a frame of 0.02 s takes 0.2 of the fresh value, and 0.1 s
        // or more takes all of it.
        const Vector2 fresh = (content->AnchoredPosition() - previousPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, fresh, std::min(1.0f, dt * 10.0f));
    }
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    const RectTransform* content = content_.Get();
    if (!content) return;
    const Vector2 position = content->AnchoredPosition();
    const Rect contentBounds = ContentBounds();
    const Rect viewBounds = ViewBounds();
    // Bounds count as well, since a resize can change the normalized position without changing the
    // anchored one.
    const bool moved = !hasPrevious_ || position != previousPosition_ || !(contentBounds == previousContentBounds_) ||
                       !(viewBounds == previousViewBounds_);
    // Stored before the event is raised, so a listener that moves the content is compared with
    // this state and not an older one.
    previousPosition_ = position;
    previousContentBounds_ = contentBounds;
    previousViewBounds_ = viewBounds;
    if (moved && hasPrevious_) onValueChanged_.Invoke(NormalizedPosition());
    hasPrevious_ = true;
}

// Drops the baseline, so the first check after enabling records the state without raising an
// event.
void ScrollRect::OnEnable() { hasPrevious_ = false; }

void ScrollRect::OnDisable() {
    // A later OnDrag is ignored until a new OnBeginDrag.
    dragging_ = false;
    velocity_ = {};
}

}  // namespace engine
