#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

// The dress-up's drawn shapes: rounded boxes with a rim and pills, cached by name and size.
class DressUpArt {
public:
    static engine::SpritePtr Rect(const std::string& name, engine::Vector2 size, engine::Color fill, float corner,
                                  engine::Color outline = engine::Color::Clear(), float outlineWidth = 0);
    static engine::SpritePtr Oval(const std::string& name, engine::Vector2 size, engine::Color fill,
                                  engine::Color outline = engine::Color::Clear(), float outlineWidth = 0);
    static engine::Color Darker(engine::Color colour, float by = 0.8f);
};
