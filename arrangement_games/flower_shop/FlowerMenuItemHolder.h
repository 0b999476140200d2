#pragma once

#include "activity_framework/game_menus/MenuItemHolder.h"

// A category button of the flower shop's menu: opening the category the hand last showed starts the
// hand's drag hint towards the next pot.
class FlowerMenuItemHolder : public com::Merrowin::BakeryArrangement::MenuItemHolder {
public:
    void PlayTutorial() override;
};
