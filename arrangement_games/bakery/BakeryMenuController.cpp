/*
 * Scans the loader's menu data in order for an exact name match, answering -1 when no loader is
 * set.
 */
#include "arrangement_games/bakery/BakeryMenuController.h"

#include "activity_framework/inventory/InventoryLoader.h"

int BakeryMenuController::FindIndexByName(const std::string& name) const {
    const auto* loader = inventory.Get();
    if (!loader) return -1;
    const auto& items = loader->getMenuData();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) return static_cast<int>(i);
    }
    return -1;
}
