/*
 * Stores layout size overrides and requests a layout rebuild whenever one is set, even to the same
 * value, or the component is switched on or off.
 */
#include "LayoutElement.h"

#include "LayoutRebuilder.h"
#include "RectTransform.h"

namespace engine {

void LayoutElement::SetIgnoreLayout(bool ignore) {
    ignoreLayout_ = ignore;
    MarkDirty();
}

void LayoutElement::Set(float& field, float value) {
    field = value;
    MarkDirty();
}

void LayoutElement::MarkDirty() {
    if (GetGameObject()) LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<RectTransform*>(GetTransform()));
}

void LayoutElement::OnEnable() { MarkDirty(); }
void LayoutElement::OnDisable() { MarkDirty(); }

}  // namespace engine
