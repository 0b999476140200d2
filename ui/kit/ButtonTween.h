#pragma once

#include "engine/core/Component.h"
#include "engine/events/IPointerDownHandler.h"
#include "engine/events/IPointerUpHandler.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenHandle.h"

namespace Toyhouse::UI {

// Shrinks a button while it is held and lets it spring back when released, also while the game is paused.
class ButtonTween : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr float kPressedScale = 0.8f;
    static constexpr double kDuration = 0.3;

    void Awake() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    void ScaleTo(const engine::Vector3& scale);

    engine::Vector3 normalScale_{1, 1, 1};
    engine::TweenHandle tween_;
};

}  // namespace Toyhouse::UI
