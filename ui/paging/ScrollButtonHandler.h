#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

// Steps a menu's content up and down (or sideways) by a given distance. Up and down presses during a
// running move are dropped, and the buttons show which way the menu can still go. The up/down buttons of
// the scene call MoveContentPanel with their own distances; MenuButtonAnimation passes ScrollVal.
class ScrollButtonHandler : public engine::Component {
public:
    static constexpr double kMoveSeconds = 0.3;
    static constexpr const char* kYValueLog = "Y Value : ";

    // Set in the scene.
    float MaxValue = 0.0f;  // local height at which the menu is at its top end
    float MinValue = 0.0f;  // local height at which the menu is at its bottom end
    engine::Ref<engine::Button> Up;
    engine::Ref<engine::Button> Down;
    bool ButtonPressed = false;  // a move is under way

    void MoveContentPanel(float distance);
    void CheckForUpAndDownButtonVisibility();
    void MoveContentPanelHorizontal(float distance);

protected:
    void Start() override;

private:
    float AnchoredHeight() const;
};
