#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace com::Merrowin::InventoryMapper {

// One draggable sub-item of a category: its name becomes the dragged copy's name.
struct MenuSubItem {
    std::string name;
    engine::SpritePtr sprite;
};

}  // namespace com::Merrowin::InventoryMapper
