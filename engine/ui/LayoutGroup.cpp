/*
 * Collects the children a layout group places, holds the size totals its parent reads, and turns
 * alignment into start offsets. A rebuild must ask for axis 0 input first, since that fills the
 * child list axis 1 reuses. Between rebuilds, LateUpdate compares a hash of the children with the
 * stored one and marks the layout dirty when they differ.
 */
#include "LayoutGroup.h"

#include "LayoutRebuilder.h"
#include "LayoutUtility.h"
#include "engine/core/GameObject.h"

namespace engine {

void LayoutGroup::SetPadding(const RectOffset& padding) { SetProperty(padding_, padding); }
void LayoutGroup::SetChildAlignment(TextAnchor alignment) { SetProperty(childAlignment_, alignment); }

void LayoutGroup::CalculateLayoutInput(int axis) {
    // The child list is taken once per rebuild, at the first axis.
    if (axis != 0) return;
    rectChildren_.clear();
    for (Transform* child : GetTransform()->Children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (!rect || !rect->GetGameObject()->ActiveInHierarchy() || LayoutUtility::IgnoresLayout(*rect)) continue;
        rectChildren_.push_back(rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

// In a 200 wide rect with 10 padding on each side, 100 of content leaves a surplus of 80;
// alignment 0.5 gives 10 + 40 = 50.
float LayoutGroup::GetStartOffset(int axis, float requiredSpace) const {
    const float padded = requiredSpace + static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    const Vector2 size = Rect()->Size();
    const float available = axis == 0 ? size.x : size.y;
    const float surplus = available - padded;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // The size delta can stand in for the length because the call below puts both anchors on one
    // edge.
    const float length = size >= 0.0f ? size : (axis == 0 ? child.SizeDelta().x : child.SizeDelta().y);
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, length);
}

void LayoutGroup::MarkDirty() {
    if (GetGameObject()) LayoutRebuilder::MarkLayoutForRebuild(Rect());
}

// Order matters to the hash, so reordering children also counts as a change. The active flag is
// folded into the pointer's lowest bit.
std::uint64_t LayoutGroup::ChildrenSignature() const {
    std::uint64_t hash = 1469598103934665603ull;
    for (Transform* child : GetTransform()->Children()) {
        const auto bits = reinterpret_cast<std::uintptr_t>(child) ^ (child->GetGameObject()->ActiveSelf() ? 1u : 0u);
        hash = (hash ^ bits) * 1099511628211ull;
    }
    return hash;
}

void LayoutGroup::LateUpdate() {
    const std::uint64_t signature = ChildrenSignature();
    if (signature != signature_) {
        signature_ = signature;
        MarkDirty();
    }
}

void LayoutGroup::OnEnable() {
    // Taking the signature here keeps the next LateUpdate from marking the same children again.
    signature_ = ChildrenSignature();
    MarkDirty();
}

void LayoutGroup::OnDisable() { MarkDirty(); }

}  // namespace engine
