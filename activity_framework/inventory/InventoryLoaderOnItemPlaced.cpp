/*
 * Lets the base loader choose first, then picks the placed pictures by the same variant, keeping
 * the scene's otherwise.
 */
#include "activity_framework/inventory/InventoryLoaderOnItemPlaced.h"

namespace com::Merrowin::InventoryMapper {

void InventoryLoaderOnItemPlaced::Awake() {
    InventoryLoader::Awake();
    if (auto chosen = ForChosenVariant(inventoryMapperPlacedList, "inventoryMapperPlacedList")) {
        inventoryMapperOnPlaced = std::move(chosen);
    }
}

}  // namespace com::Merrowin::InventoryMapper
