#pragma once

#include <memory>
#include <vector>

#include "activity_framework/inventory/InventoryLoader.h"

namespace com::Merrowin::InventoryMapper {

// An inventory loader that also picks the chosen variant's placed pictures: the same sub-item names with
// the pictures shown once an item has landed.
class InventoryLoaderOnItemPlaced : public InventoryLoader {
public:
    std::shared_ptr<const InventoryMapper> inventoryMapperOnPlaced;
    std::vector<std::shared_ptr<const InventoryMapper>> inventoryMapperPlacedList;

protected:
    void Awake() override;
};

}  // namespace com::Merrowin::InventoryMapper
