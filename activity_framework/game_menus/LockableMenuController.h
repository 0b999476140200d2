#pragma once

#include <string>
#include <vector>

#include "activity_framework/game_menus/MenuController.h"
#include "engine/core/Ref.h"

namespace com::Merrowin::Core {

// A category column whose buttons start locked or open as the inventory says and unlock by playing: the
// game's drag handler reports each used category (OnItemUsed), and the derived menus decide what opens.
class LockableMenuController : public BakeryArrangement::MenuController {
public:
    // The category buttons in inventory order.
    std::vector<engine::Ref<BakeryArrangement::MenuItemHolder>> menuItemHolders;

    void Initialize() override;
    void LockMenuItem(const std::string& categoryName, bool lock);
    // The category after the named one; nothing when it is the last or unknown.
    void LockNextMenuItem(const std::string& categoryName, bool lock);
    virtual void OnItemUsed(const std::string& /*categoryName*/) {}

protected:
    void OnDestroy() override { menuItemHolders.clear(); }
    // The index of the first button of that category name, or -1.
    int IndexOf(const std::string& categoryName) const;
    BakeryArrangement::MenuItemHolder* HolderAt(std::size_t index) const;
};

}  // namespace com::Merrowin::Core
