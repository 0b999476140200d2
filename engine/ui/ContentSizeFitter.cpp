/*
 * Resizes the object's own rect when the layout pass calls SetLayout for an axis; changing a fit
 * mode, enabling or disabling asks for such a pass.
 */
#include "ContentSizeFitter.h"

#include "LayoutRebuilder.h"
#include "LayoutUtility.h"
#include "RectTransform.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    fit_[0] = mode;
    MarkDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    fit_[1] = mode;
    MarkDirty();
}

void ContentSizeFitter::SetLayout(int axis) {
    auto* rect = dynamic_cast<RectTransform*>(GetTransform());
    if (!rect || fit_[axis] == FitMode::Unconstrained) return;
    const float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                      : LayoutUtility::GetPreferredSize(*rect, axis);
    // The cast relies on RectTransform::Axis numbering horizontal 0 and vertical 1, as fit_ does.
    rect->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

void ContentSizeFitter::MarkDirty() {
    // A fitter not yet on an object has nothing to mark.
    if (GetGameObject()) LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<RectTransform*>(GetTransform()));
}

void ContentSizeFitter::OnEnable() { MarkDirty(); }
void ContentSizeFitter::OnDisable() { MarkDirty(); }

}  // namespace engine
