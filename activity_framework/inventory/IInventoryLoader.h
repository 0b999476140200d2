#pragma once

#include <vector>

#include "activity_framework/inventory/MenuItem.h"

namespace com::Merrowin::InventoryMapper {

// What a menu reads its categories from.
class IInventoryLoader {
public:
    virtual ~IInventoryLoader() = default;
    virtual const std::vector<MenuItem>& getMenuData() const = 0;
};

}  // namespace com::Merrowin::InventoryMapper
