#include "ui/kit/ButtonTween.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"

namespace Toyhouse::UI {

void ButtonTween::Awake() { normalScale_ = GetTransform()->LocalScale(); }

void ButtonTween::OnPointerDown(engine::PointerEventData&) {
    if (!GetComponent<engine::Button>()) return;
    ScaleTo(normalScale_ * kPressedScale);
}

void ButtonTween::OnPointerUp(engine::PointerEventData&) { ScaleTo(normalScale_); }

// A new press or release takes over from the tween still running.
void ButtonTween::ScaleTo(const engine::Vector3& scale) {
    if (tween_) tween_.Kill();
    tween_ = engine::TransformTweens::Scale(GetTransform(), scale, kDuration);
    tween_.SetUpdate(true);
}

}  // namespace Toyhouse::UI
