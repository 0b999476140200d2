#pragma once

#include <string>

#include "arrangement_games/flower_shop/FlowerShopTable.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The flower shop's pictures from the art kit: Noto drawings for vases, flowers, decorations, cards and
// the watering can, shapes for the walls, the counter and the pots' outlines, and the celebration bursts.
class FlowerShopArt {
public:
    using Category = FlowerShopTable::Category;
    using Item = FlowerShopTable::Item;

    // The picture on the sub-menu button and on the copy under the finger.
    static engine::SpritePtr MenuIcon(const Item& item, int size);
    // The picture the target shows once the item landed there: the vase or flower itself, the walls'
    // colour, or nothing for what shows as a child of its target.
    static engine::SpritePtr Placed(const Category& category, const Item& item, engine::Vector2 size);
    static engine::SpritePtr Emoji(const char* emoji, float size);
    static engine::SpritePtr Rect(const std::string& name, engine::Vector2 size, engine::Color fill, float corner,
                                  engine::Color outline = engine::Color::Clear(), float outlineWidth = 0);
    static engine::SpritePtr Circle(const std::string& name, float size, engine::Color fill);
    // A see-through picture, for targets that show nothing themselves.
    static engine::SpritePtr Clear();
    // An inactive particle burst of petals or sparkles under `parent`, copied for each good drop.
    static engine::GameObject* Burst(const std::string& name, engine::Transform* parent, const char* emoji);
    // The looping spray of the watering close-up, under `parent`, stopped.
    static engine::GameObject* Spray(engine::Transform* parent, float width);
};
