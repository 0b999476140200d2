/*
 * Holds the category buttons in inventory order and turns a category name into an index, so
 * locking a named category or its neighbour comes down to one list lookup. Initialize has to fill
 * the list first; while it is empty, lookups miss and the lock calls do nothing.
 */
#include "activity_framework/game_menus/LockableMenuController.h"

#include "activity_framework/game_menus/MenuItemHolder.h"

namespace com::Merrowin::Core {

using BakeryArrangement::MenuItemHolder;

void LockableMenuController::Initialize() {
    menuItemHolders.clear();
    for (MenuItemHolder* holder : BuildButtons()) {
        holder->LockMenuItem(holder->MenuItem.isLocked);
        menuItemHolders.push_back(holder);
    }
}

int LockableMenuController::IndexOf(const std::string& categoryName) const {
    for (std::size_t n = 0; n < menuItemHolders.size(); ++n) {
        if (const MenuItemHolder* holder = menuItemHolders[n].Get(); holder && holder->CategoryName() == categoryName) {
            return static_cast<int>(n);
        }
    }
    return -1;
}

MenuItemHolder* LockableMenuController::HolderAt(std::size_t index) const {
    return index < menuItemHolders.size() ? menuItemHolders[index].Get() : nullptr;
}

void LockableMenuController::LockMenuItem(const std::string& categoryName, bool lock) {
    const int index = IndexOf(categoryName);
    if (MenuItemHolder* holder = index >= 0 ? HolderAt(static_cast<std::size_t>(index)) : nullptr) {
        holder->LockMenuItem(lock);
    }
}

// With three categories, naming the one at index 0 acts on index 1. Naming the one at index 2 asks
// HolderAt for 3, past the end, and gets null.
void LockableMenuController::LockNextMenuItem(const std::string& categoryName, bool lock) {
    const int index = IndexOf(categoryName);
    if (MenuItemHolder* next = index >= 0 ? HolderAt(static_cast<std::size_t>(index) + 1) : nullptr) {
        next->LockMenuItem(lock);
    }
}

}  // namespace com::Merrowin::Core
