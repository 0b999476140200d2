#pragma once

#include <cstdint>
#include <vector>

#include "ILayoutController.h"
#include "ILayoutElement.h"
#include "RectOffset.h"
#include "RectTransform.h"
#include "TextAnchor.h"
#include "engine/core/Component.h"

namespace engine {

// The common part of layout groups: padding, child alignment, the children it places (active ones
// without ignoreLayout), the sizes it asks of its own parent, and placing a child from the top-left.
// A change of children (added, removed, switched on or off) is noticed in LateUpdate and marks the layout
// dirty.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    const RectOffset& Padding() const { return padding_; }
    void SetPadding(const RectOffset& padding);
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment);

    void CalculateLayoutInput(int axis) override;
    float LayoutMin(int axis) const override { return totalMin_[axis]; }
    float LayoutPreferred(int axis) const override { return totalPreferred_[axis]; }
    float LayoutFlexible(int axis) const override { return totalFlexible_[axis]; }
    bool IsLayoutGroup() const override { return true; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    RectTransform* Rect() const { return dynamic_cast<RectTransform*>(GetTransform()); }
    const std::vector<RectTransform*>& RectChildren() const { return rectChildren_; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    // Start of content `requiredSpace` long (padding excluded), aligned inside the padded rect.
    float GetStartOffset(int axis, float requiredSpace) const;
    float GetAlignmentOnAxis(int axis) const { return AlignmentOnAxis(childAlignment_, axis); }
    // Places a child `pos` from the top or left edge of this rect; with `size` < 0 it keeps its size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1.0f);
    void MarkDirty();

    template <class T>
    void SetProperty(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkDirty();
    }

private:
    std::uint64_t ChildrenSignature() const;

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren_;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
    std::uint64_t signature_ = 0;
};

}  // namespace engine
