#pragma once

#include <string>

#include "arrangement_games/pizza_burger_pasta/PBPTable.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

// The cook's pictures from the art kit: Noto drawings for the vegetables and toppings, shapes for the
// sauces, patties, cheese slices, buns, dough and plates.
class PBPArt {
public:
    // The picture on a sub-menu button and on the copy under the finger.
    static engine::SpritePtr MenuIcon(const PBPTable::Item& item, int size);
    // The picture a layer shows once the ingredient landed there.
    static engine::SpritePtr Placed(const PBPTable::Item& item, engine::Vector2 size);
    static engine::SpritePtr Rect(const std::string& name, engine::Vector2 size, engine::Color fill, float corner,
                                  engine::Color outline = engine::Color::Clear(), float outlineWidth = 0);
    static engine::SpritePtr Circle(const std::string& name, float size, engine::Color fill,
                                    engine::Color outline = engine::Color::Clear(), float outlineWidth = 0);
    static engine::SpritePtr Emoji(const char* emoji, float size);
    static engine::Color Darker(engine::Color colour, float by = 0.75f);
};
