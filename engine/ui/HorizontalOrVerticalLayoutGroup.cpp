/*
 * Lays children out in a single run, with one code path for rows and columns that is switched by
 * comparing the axis with the group's direction. GetChildSizes gives the same three sizes to both
 * passes, so measuring and placing agree. CalculateLayoutInput stores totals that SetLayout reads
 * back for the main axis, so it has to run first, and again after a child's sizes change.
 */
#include "HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "LayoutUtility.h"

namespace engine {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child,
                                                                                           int axis) const {
    // An uncontrolled child reports its size delta as both minimum and preferred, so it can't
    // shrink or grow; expanding only widens the slot around it.
    if (!control_[axis]) {
        const float size = axis == 0 ? child.SizeDelta().x : child.SizeDelta().y;
        return {size, size, expand_[axis] ? 1.0f : 0.0f};
    }
    float flexible = LayoutUtility::GetFlexibleSize(child, axis);
    if (expand_[axis]) flexible = std::max(flexible, 1.0f);
    return {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis), flexible};
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
    LayoutGroup::CalculateLayoutInput(axis);
    const float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    // True when this axis runs across the line of children: the vertical axis of a row or the
    // horizontal axis of a column.
    const bool across = vertical_ != (axis == 1);
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.0f;
    for (RectTransform* child : RectChildren()) {
        const ChildSizes s = GetChildSizes(*child, axis);
        if (across) {
            totalMin = std::max(s.min + padding, totalMin);
            totalPreferred = std::max(s.preferred + padding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + spacing_;
            totalPreferred += s.preferred + spacing_;
            totalFlexible += s.flexible;
        }
    }
    // The loop adds a gap after each child, so the last one is removed. Three children of 50 with
    // spacing 10 and padding 20 give 20 + 180 - 10 = 190.
    if (!across && !RectChildren().empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    const Vector2 rectSize = Rect()->Size();
    const float size = axis == 0 ? rectSize.x : rectSize.y;
    const float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    const float alignment = GetAlignmentOnAxis(axis);
    const bool across = vertical_ != (axis == 1);

    if (across) {
        const float inner = size - padding;
        for (RectTransform* child : RectChildren()) {
            const ChildSizes s = GetChildSizes(*child, axis);
            // The inner std::max calls keep the upper bound from falling below the minimum, as
            // std::clamp requires. A child with a minimum above the inner size keeps that minimum
            // and overflows.
            const float required =
                std::clamp(inner, s.min, s.flexible > 0.0f ? std::max(s.min, size) : std::max(s.min, s.preferred));
            const float start = GetStartOffset(axis, required);
            if (control_[axis]) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                const float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
                SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? Padding().left : Padding().top);
    const float totalMin = LayoutMin(axis);
    const float totalPreferred = LayoutPreferred(axis);
    const float totalFlexible = LayoutFlexible(axis);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - totalPreferred;
    if (surplus > 0.0f) {
        if (totalFlexible == 0.0f) {
            // The stored total includes padding, which is taken out here to pass the size of the
            // children and gaps alone.
            pos = GetStartOffset(axis, totalPreferred - padding);
        } else {
            // Surplus per unit of flexible size: 100 spare over flexible sizes 1 and 3 gives 25
            // and 75.
            flexibleMultiplier = surplus / totalFlexible;
        }
    }
    // Share of the way from minimum to preferred: totals of 100 and 200 in a size of 150 give 0.5.
    // Equal totals skip the division by zero.
    const float minToPreferred =
        totalMin != totalPreferred ? std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f) : 0.0f;
    for (RectTransform* child : RectChildren()) {
        const ChildSizes s = GetChildSizes(*child, axis);
        const float childSize = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * flexibleMultiplier;
        if (control_[axis]) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
            // Aligns the child inside its slot without resizing it; a child of 50 in a slot of 80
            // at alignment 0.5 moves by 15.
            SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignment);
        }
        pos += childSize + spacing_;
    }
}

}  // namespace engine
