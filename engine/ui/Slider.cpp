#include "Slider.h"

#include <algorithm>
#include <cmath>

#include "RectTransform.h"
#include "engine/events/PointerEventData.h"

namespace engine {

float Slider::ClampValue(float value) const {
    const float lo = std::min(min_, max_);
    const float hi = std::max(min_, max_);
    value = std::clamp(value, lo, hi);
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    const float clamped = ClampValue(value);
    if (clamped == value_) {
        UpdateVisuals();
        return;
    }
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(value_);
}

void Slider::SetMinValue(float value) {
    min_ = value;
    Set(value_, true);
}

void Slider::SetMaxValue(float value) {
    max_ = value;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
}

float Slider::NormalizedValue() const {
    if (max_ == min_) return 0.0f;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) { SetValue(min_ + (max_ - min_) * std::clamp(value, 0.0f, 1.0f)); }

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fill_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handle_ = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis = AxisIndex();
    const float n = NormalizedValue();
    auto along = [axis](Vector2 v, float value) {
        (axis == 0 ? v.x : v.y) = value;
        return v;
    };
    if (RectTransform* fill = fill_.Get()) {
        Vector2 lo = fill->AnchorMin();
        Vector2 hi = fill->AnchorMax();
        lo = along(lo, Reversed() ? 1.0f - n : 0.0f);
        hi = along(hi, Reversed() ? 1.0f : n);
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handle_.Get()) {
        const float at = Reversed() ? 1.0f - n : n;
        handle->SetAnchors(along(handle->AnchorMin(), at), along(handle->AnchorMax(), at));
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    const RectTransform* area = nullptr;
    if (RectTransform* handle = handle_.Get()) area = dynamic_cast<const RectTransform*>(handle->Parent());
    if (!area) {
        if (RectTransform* fill = fill_.Get()) area = dynamic_cast<const RectTransform*>(fill->Parent());
    }
    if (!area) area = dynamic_cast<const RectTransform*>(GetTransform());
    if (!area) return;
    const Rect r = area->GetRect();
    const int axis = AxisIndex();
    const float length = axis == 0 ? r.width : r.height;
    if (length <= 0.0f) return;
    const Vector2 local = RectTransform::ScreenPointToLocalPoint(*area, eventData.position, EventCamera());
    float n = axis == 0 ? (local.x - r.x) / length : (local.y - r.y) / length;
    n = std::clamp(n, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button == PointerEventData::InputButton::Left && IsUsable()) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left && IsUsable()) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

}  // namespace engine
