#pragma once

#include "activity_framework/tutorial/MenuTutorialController.h"

// The party's tutorial: the menu tutorial's hand and drag demonstration. The hand lives on the overlay, in
// screen pixels, while the category buttons sit on the scene camera's canvas: a point at a category button
// is taken to the screen first.
class BirthdayPartyTutorialManager : public MenuTutorialController {
public:
    void ToggleScale(const engine::Vector3& position, bool enabled) override;
};
