#pragma once

#include <string>

#include "arrangement_games/birthday_party/BirthdayPartyTable.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

// The birthday party's pictures from the art kit: Noto drawings for cakes, presents, balloons and the party
// props, shapes for the tables' cloths, the wall banners and the pale outline of a spot still empty.
class BirthdayPartyArt {
public:
    using Category = BirthdayPartyTable::Category;
    using Item = BirthdayPartyTable::Item;

    // The picture on the sub-menu button and on the copy under the finger.
    static engine::SpritePtr MenuIcon(const Category& category, const Item& item, int size);
    // The picture the target shows once the item landed there.
    static engine::SpritePtr Placed(const Category& category, const Item& item, engine::Vector2 size);
    // The category button's picture.
    static engine::SpritePtr CategoryIcon(const Category& category, int size);
    static engine::SpritePtr Ghost(engine::Vector2 size);
    static engine::SpritePtr Rect(const std::string& name, engine::Vector2 size, engine::Color fill, float corner,
                                  engine::Color outline = engine::Color::Clear(), float outlineWidth = 0);
    static engine::SpritePtr Circle(const std::string& name, float size, engine::Color fill);
    static engine::Color Darker(engine::Color colour, float by = 0.75f);
};
