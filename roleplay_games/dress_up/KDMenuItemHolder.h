#pragma once

#include "activity_framework/game_menus/MenuItemHolder.h"

// A category button of the dress-up menu: opening the boy's shirts, pants or shoes limits how far their list
// scrolls, and the hand shows where the clothes go.
class KDMenuItemHolder : public com::Merrowin::BakeryArrangement::MenuItemHolder {
public:
    void OnMenuItemClick() override;
    // The drag demonstration runs only for the category the hand last tapped.
    void PlayTutorial() override;
};
