#pragma once

#include "activity_framework/game_menus/MenuItemHolder.h"

// A category button of the dress-up menu: opening the boy's shirts, pants or shoes limits how far their list
// scrolls.
class KDMenuItemHolder : public com::Merrowin::BakeryArrangement::MenuItemHolder {
public:
    void OnMenuItemClick() override;
};
