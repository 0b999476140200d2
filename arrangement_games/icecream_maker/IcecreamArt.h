#pragma once

#include <memory>
#include <string>

#include "arrangement_games/icecream_maker/IcecreamTable.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

namespace engine {
class Template;
}

// The ice-cream maker's pictures from the art kit: Noto drawings for toppings and fruits, shapes for the
// cone, the lolly, the cup, the scoops and the sauces, the pale outline of a spot still empty, and the
// poofs of a good drop.
class IcecreamArt {
public:
    using Category = IcecreamTable::Category;
    using Item = IcecreamTable::Item;

    // Canvas units of one unit of a poof: the effects' own units are world units.
    static constexpr float kEffectUnit = 20;

    static engine::SpritePtr MenuIcon(const Category& category, const Item& item, int size);
    // The category button's picture.
    static engine::SpritePtr CategoryIcon(const Category& category, int size);
    // The picture the spot shows once the item landed there.
    static engine::SpritePtr Placed(const Category& category, const Item& item, engine::Vector2 size);
    static engine::SpritePtr Ghost(const std::string& name, engine::Vector2 size, float corner);
    static engine::SpritePtr Rect(const std::string& name, engine::Vector2 size, engine::Color fill, float corner,
                                  engine::Color outline = engine::Color::Clear(), float outlineWidth = 0);
    static engine::SpritePtr Oval(const std::string& name, engine::Vector2 size, engine::Color fill,
                                  engine::Color outline = engine::Color::Clear(), float outlineWidth = 0);
    // The wafer cone: a triangle, point down once turned.
    static engine::SpritePtr Cone(engine::Vector2 size);
    static engine::Color Darker(engine::Color colour, float by = 0.75f);
    // A poof of the particle holder's look of that tag, drawn inside the canvas it is made under.
    static std::shared_ptr<const engine::Template> Effect(const char* tag);
};
