#pragma once

#include <vector>

#include "activity_framework/inventory/MenuItem.h"

namespace com::Merrowin::InventoryMapper {

// The categories of one game variant's menu, in menu order.
struct Inventory {
    std::vector<MenuItem> menuItems;
};

}  // namespace com::Merrowin::InventoryMapper
