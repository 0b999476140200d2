#pragma once

#include <memory>
#include <string>
#include <vector>

#include "activity_framework/inventory/MenuSubItem.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace com::Merrowin::InventoryMapper {

// A category of a game menu: drop targets and menu buttons are matched by its name.
struct MenuItem {
    std::string name;
    engine::SpritePtr image;
    std::shared_ptr<const engine::AudioClip> ObjectAudio;
    bool isLocked = false;
    std::vector<MenuSubItem> menuSubItems;
};

}  // namespace com::Merrowin::InventoryMapper
