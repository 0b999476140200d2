#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

// The kids salon's pictures from the art kit: Noto drawings for faces, tools and accessories, shapes for
// hair, foam, mud and panels.
class KidsSaloonArt {
public:
    static engine::SpritePtr Emoji(std::string_view emoji, float size);
    static engine::SpritePtr Circle(const std::string& name, engine::Vector2 size, engine::Color fill,
                                    engine::Color outline = engine::Color::Clear(), float outlineWidth = 0);
    static engine::SpritePtr Rect(const std::string& name, engine::Vector2 size, engine::Color fill, float corner,
                                  engine::Color outline = engine::Color::Clear(), float outlineWidth = 0);
    // A picture that takes no taps, `size` big at `at` of its parent's centre.
    static engine::Image* Put(const std::string& name, engine::Transform* parent, engine::SpritePtr sprite,
                              engine::Vector2 at, engine::Vector2 size);
    // A hairstyle's icon: its shapes in a neutral brown.
    static engine::SpritePtr HairstyleIcon(int style, float size);
};
