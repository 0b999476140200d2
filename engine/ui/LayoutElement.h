#pragma once

#include "ILayoutElement.h"
#include "engine/core/Component.h"

namespace engine {

// Overrides the layout sizes of its object (priority 1, above images and texts); a negative value leaves
// that size to the other elements. ignoreLayout takes the object out of its parent's group entirely.
class LayoutElement : public Component, public ILayoutElement {
public:
    LayoutElement() { SetReceivesFrameCalls(false); }

    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore);
    float MinWidth() const { return min_[0]; }
    float MinHeight() const { return min_[1]; }
    float PreferredWidth() const { return preferred_[0]; }
    float PreferredHeight() const { return preferred_[1]; }
    float FlexibleWidth() const { return flexible_[0]; }
    float FlexibleHeight() const { return flexible_[1]; }
    void SetMinWidth(float v) { Set(min_[0], v); }
    void SetMinHeight(float v) { Set(min_[1], v); }
    void SetPreferredWidth(float v) { Set(preferred_[0], v); }
    void SetPreferredHeight(float v) { Set(preferred_[1], v); }
    void SetFlexibleWidth(float v) { Set(flexible_[0], v); }
    void SetFlexibleHeight(float v) { Set(flexible_[1], v); }
    void SetLayoutPriority(int priority) { priority_ = priority; }

    float LayoutMin(int axis) const override { return min_[axis]; }
    float LayoutPreferred(int axis) const override { return preferred_[axis]; }
    float LayoutFlexible(int axis) const override { return flexible_[axis]; }
    int LayoutPriority() const override { return priority_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(float& field, float value);
    void MarkDirty();

    bool ignoreLayout_ = false;
    float min_[2] = {-1.0f, -1.0f};
    float preferred_[2] = {-1.0f, -1.0f};
    float flexible_[2] = {-1.0f, -1.0f};
    int priority_ = 1;
};

}  // namespace engine
