#pragma once

#include "activity_framework/game_menus/MenuItemHolder.h"

// A category button of the party's menu: its drag hint starts only for the category the tutorial's hand
// tapped last.
class BirthdayPartyMenuItemHolder : public com::Merrowin::BakeryArrangement::MenuItemHolder {
public:
    void PlayTutorial() override;
};
