#pragma once

#include <string>

#include "activity_framework/inventory/Inventory.h"
#include "engine/render/Sprite.h"

namespace com::Merrowin::InventoryMapper {

// The data asset behind a game menu: one inventory. Shared by the menus and the drag handlers, which
// look a sub-item's picture up by its exact name.
class InventoryMapper {
public:
    Inventory inventory;

    const Inventory& GetResource() const { return inventory; }
    // The first sub-item of that exact name, categories and sub-items in order; none when no sub-item has it.
    engine::SpritePtr GetSprite(const std::string& itemName) const;
};

}  // namespace com::Merrowin::InventoryMapper
