#pragma once

#include "LayoutGroup.h"

namespace engine {

// Children in one row (horizontal) or one column (vertical), `spacing` apart. Along the main axis they
// get their min size, grown toward preferred as space allows, then share any surplus by flexible size;
// without flexible children the run is aligned by the child alignment. Across it they fill the padded
// rect when flexible, else take their preferred size, aligned. With child size control off, a child keeps
// its own size; force expand counts each child as flexible (at least 1).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { SetProperty(spacing_, spacing); }
    bool ChildControlWidth() const { return control_[0]; }
    bool ChildControlHeight() const { return control_[1]; }
    void SetChildControlWidth(bool on) { SetProperty(control_[0], on); }
    void SetChildControlHeight(bool on) { SetProperty(control_[1], on); }
    bool ChildForceExpandWidth() const { return expand_[0]; }
    bool ChildForceExpandHeight() const { return expand_[1]; }
    void SetChildForceExpandWidth(bool on) { SetProperty(expand_[0], on); }
    void SetChildForceExpandHeight(bool on) { SetProperty(expand_[1], on); }

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    struct ChildSizes {
        float min;
        float preferred;
        float flexible;
    };
    ChildSizes GetChildSizes(const RectTransform& child, int axis) const;

    bool vertical_;
    float spacing_ = 0.0f;
    bool control_[2] = {false, false};
    bool expand_[2] = {true, true};
};

}  // namespace engine
