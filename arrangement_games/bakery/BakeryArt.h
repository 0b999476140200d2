#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

// The bakery's pictures from the art kit: Noto drawings and shapes, each placed centred on its parent.
class BakeryArt {
public:
    static engine::SpritePtr Shape(const std::string& name, engine::Vector2 size, engine::Color fill, float corner,
                                   engine::Color outline = engine::Color::Clear(), float outlineWidth = 0);
    static engine::SpritePtr Circle(const std::string& name, float size, engine::Color fill,
                                    engine::Color outline = engine::Color::Clear(), float outlineWidth = 0);
    // A drawing `size` square at `at`, named `name`; its sprite is named `spriteName` when given.
    static engine::Image* Emoji(const std::string& name, engine::Transform* parent, const char* emoji, float size,
                                engine::Vector2 at, const std::string& spriteName = {});
    // A picture at `at`, drawn at `size`.
    static engine::Image* Picture(const std::string& name, engine::Transform* parent, engine::SpritePtr sprite,
                                  engine::Vector2 at, engine::Vector2 size);
};
