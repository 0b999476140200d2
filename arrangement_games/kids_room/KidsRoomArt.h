#pragma once

#include <string>

#include "arrangement_games/kids_room/KidsRoomTable.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

// The kids room's pictures from the art kit: Noto drawings for the furniture and the window views, shapes
// for walls, floors, tables and cupboards, and the pale outline of a spot still empty.
class KidsRoomArt {
public:
    using Category = KidsRoomTable::Category;
    using Item = KidsRoomTable::Item;

    // The picture on the sub-menu button and on the copy under the finger.
    static engine::SpritePtr MenuIcon(const Category& category, const Item& item, int size);
    // The picture the target shows once the item landed there.
    static engine::SpritePtr Placed(const Category& category, const Item& item, engine::Vector2 size);
    // An empty spot: a pale rounded outline.
    static engine::SpritePtr Ghost(engine::Vector2 size);
    static engine::SpritePtr Rect(const std::string& name, engine::Vector2 size, engine::Color fill, float corner,
                                  engine::Color outline = engine::Color::Clear(), float outlineWidth = 0);
    static engine::Color Darker(engine::Color colour, float by = 0.75f);
};
