/*
 * Searches linearly and compares names case-sensitively; a null result can also mean a matching
 * sub-item that has no picture.
 */
#include "activity_framework/inventory/InventoryMapper.h"

namespace com::Merrowin::InventoryMapper {

engine::SpritePtr InventoryMapper::GetSprite(const std::string& itemName) const {
    for (const MenuItem& category : inventory.menuItems) {
        for (const MenuSubItem& item : category.menuSubItems) {
            if (item.name == itemName) return item.sprite;
        }
    }
    return nullptr;
}

}  // namespace com::Merrowin::InventoryMapper
