/*
 * Records used categories and tells whether the whole menu has been worked through.
 */
#include "roleplay_games/dress_up/KDMenuController.h"

#include "activity_framework/game_menus/MenuItemHolder.h"

void KDMenuController::OnItemUsed(const std::string& categoryName) {
    CommonLockableController::OnItemUsed(categoryName);
    itemsUsed.insert(categoryName);
}

bool KDMenuController::AllUsed() const {
    std::size_t categories = 0;
    for (const auto& holder : menuItemHolders) {
        if (!holder) continue;
        ++categories;
        if (itemsUsed.count(holder->CategoryName()) == 0) return false;
    }
    // A menu with no holders counts as not finished, rather than as trivially complete.
    return categories > 0;
}
