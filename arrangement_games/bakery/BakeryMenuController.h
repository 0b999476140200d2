#pragma once

#include <string>

#include "activity_framework/game_menus/CommonLockableController.h"

// The bakery's decoration menu: the guided order of the categories (creams, toppings, bows and stickers),
// each opening once the one before is used, and Done after the last.
class BakeryMenuController : public CommonLockableController {
public:
    // The position of the first category of that name in the menu's inventory, or -1.
    int FindIndexByName(const std::string& name) const;
};
