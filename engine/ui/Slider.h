#pragma once

#include "RectTransform.h"
#include "Selectable.h"
#include "engine/core/Event.h"
#include "engine/events/IDragHandler.h"
#include "engine/events/IInitializePotentialDragHandler.h"

namespace engine {

class RectTransform;

// A value between min and max (whole numbers optional) set by pressing or dragging along the slider's
// direction. The fill rect's anchors span from the start to the value; the handle's anchors sit at the
// value. The point under the pointer is read in the handle's parent rect (else the fill's, else the
// slider's own). Handlers run when the value really changes.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() = default;
    Slider(const Slider& other) = default;

    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    float Value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction);
    RectTransform* FillRect() const { return fill_.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return handle_.Get(); }
    void SetHandleRect(RectTransform* rect);
    Event<float>& OnValueChanged() { return onValueChanged_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    int AxisIndex() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    }
    bool Reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

    float min_ = 0.0f;
    float max_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
    Event<float> onValueChanged_;
};

}  // namespace engine
