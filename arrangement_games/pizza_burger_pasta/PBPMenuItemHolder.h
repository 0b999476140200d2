#pragma once

#include "activity_framework/game_menus/MenuItemHolder.h"

// A category button of the cook's menu: the drag hint plays only on the category the hand showed last.
class PBPMenuItemHolder : public com::Merrowin::BakeryArrangement::MenuItemHolder {
public:
    void PlayTutorial() override;
};
