#pragma once

#include <set>
#include <string>

#include "activity_framework/game_menus/CommonLockableController.h"

// The dress-up's guided clothes menu: each used category opens the next; it remembers the categories used
// so far (forgotten whenever the menu is disabled) and, once every category is used, the hand points at Done.
class KDMenuController : public CommonLockableController {
public:
    std::set<std::string> itemsUsed;

    void OnItemUsed(const std::string& categoryName) override;
    // Every category of the menu has been used.
    bool AllUsed() const;

protected:
    void OnDisable() override { itemsUsed.clear(); }
};
