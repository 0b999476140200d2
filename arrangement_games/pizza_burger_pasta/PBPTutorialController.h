#pragma once

#include "activity_framework/tutorial/MenuTutorialController.h"

// The cook's hand; its tutorial button only opens the play-tutorial popup. The guided menu points it at
// its category buttons in world units, while the hand lives on the overlay in screen pixels: such points
// are taken to the screen first.
class PBPTutorialController : public MenuTutorialController {
public:
    // No overlay point lies this close to the screen's corner; every world point of the scene does.
    static constexpr float kWorldReach = 20.0f;

    void ToggleScale(const engine::Vector3& position, bool enabled) override;
};
