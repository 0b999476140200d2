/*
 * Resolves the variant chosen in the game controller to an inventory asset, then copies that
 * asset's categories into the list the menu reads.
 */
#include "activity_framework/inventory/InventoryLoader.h"

#include <optional>

#include "activity_framework/phases/GameController.h"

namespace com::Merrowin::InventoryMapper {

std::shared_ptr<const InventoryMapper> InventoryLoader::ForChosenVariant(
    const std::vector<std::shared_ptr<const InventoryMapper>>& list, const char* listName) {
    const Core::GameController* game = Core::GameController::Instance();
    if (!game) return nullptr;
    const std::optional<std::size_t> index = game->SelectedIndexIn(list.size(), listName);
    // Null covers three cases: no controller, no valid index, or an empty entry; callers keep
    // their current inventory for each.
    return index ? list[*index] : nullptr;
}

void InventoryLoader::Awake() {
    if (Core::GameController::Instance()) {
        // A variant past the list keeps the scene's inventory rather than reading past it.
        if (auto chosen = ForChosenVariant(inventoryMappers, "inventoryMappers")) inventoryMapper = std::move(chosen);
    }
    InitializeResources();
}

void InventoryLoader::InitializeResources() {
    // Copies the list, so a later change of inventoryMapper reaches getMenuData only after another
    // call.
    _menuItems = inventoryMapper ? inventoryMapper->GetResource().menuItems : std::vector<MenuItem>{};
}

}  // namespace com::Merrowin::InventoryMapper
