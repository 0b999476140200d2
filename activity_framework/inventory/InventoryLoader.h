#pragma once

#include <memory>
#include <vector>

#include "activity_framework/inventory/IInventoryLoader.h"
#include "activity_framework/inventory/InventoryMapper.h"
#include "engine/core/Component.h"

namespace com::Merrowin::InventoryMapper {

// Picks the inventory of the variant the child chose, once, when it is first activated: it must first be
// activated after the choice. Without a game controller it keeps the inventory set in the scene.
class InventoryLoader : public engine::Component, public IInventoryLoader {
public:
    // Set in the scene.
    std::shared_ptr<const InventoryMapper> inventoryMapper;
    // One per variant, indexed by the game controller's SelectedItemId.
    std::vector<std::shared_ptr<const InventoryMapper>> inventoryMappers;
    std::vector<MenuItem> _menuItems;

    void InitializeResources();
    const std::vector<MenuItem>& getMenuData() const override { return _menuItems; }

protected:
    void Awake() override;
    // The chosen variant's entry of `list`; none (one log line) when the variant is past the list's end.
    static std::shared_ptr<const InventoryMapper> ForChosenVariant(
        const std::vector<std::shared_ptr<const InventoryMapper>>& list, const char* listName);
};

}  // namespace com::Merrowin::InventoryMapper
