#pragma once

#include "activity_framework/game_menus/MenuItemHolder.h"

// A category button of the ice-cream maker's menu: the drag hint plays only for the category the hand
// showed last.
class IcecreamMenuItemHolder : public com::Merrowin::BakeryArrangement::MenuItemHolder {
public:
    void PlayTutorial() override;
};
