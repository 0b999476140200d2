#pragma once

#include "engine/core/Component.h"

// A press bounce for buttons of the scene: OnClicked squeezes the object to 0.9 and back; ToggleObject
// grows it into view or shrinks it away.
class ClickAnimator : public engine::Component {
public:
    static constexpr float kPressedScale = 0.9f;
    static constexpr double kPressSeconds = 0.2;
    static constexpr double kToggleSeconds = 0.5;

    void OnClicked();
    void ToggleObject(bool show);
};
