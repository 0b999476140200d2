#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

// The juicer's shapes from the art kit: the blender's jar, base and lid, the glass, the button discs and
// the pale outline of a garnish spot still empty.
class JuicerArt {
public:
    static engine::SpritePtr Rect(const std::string& name, engine::Vector2 size, engine::Color fill, float corner,
                                  engine::Color outline = engine::Color::Clear(), float outlineWidth = 0);
    static engine::SpritePtr Disc(const std::string& name, float diameter, engine::Color fill,
                                  engine::Color outline = engine::Color::Clear(), float outlineWidth = 0);
    static engine::Color Darker(engine::Color colour, float by = 0.75f);
};
