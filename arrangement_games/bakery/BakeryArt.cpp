/*
 * Turns sizes and colours into art-kit sprites and puts them on screen as centred pictures. Shape
 * and Circle only return a sprite, which the caller hands to Picture; Emoji fetches its drawing
 * and calls Picture itself.
 */
#include "arrangement_games/bakery/BakeryArt.h"

#include <algorithm>
#include <cmath>

#include "engine/art/ArtKit.h"
#include "engine/art/ShapeStyle.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/scene_kit/SceneKit.h"

namespace {

// Rounds to whole numbers for the sprite's name: {110.4, 62} gives "110x62". Colours are not part
// of it, so callers whose fill varies put the difference into `name`, as the kitchen does with the
// bake's name.
std::string SizeKey(engine::Vector2 size) {
    return std::to_string(std::lround(size.x)) + "x" + std::to_string(std::lround(size.y));
}

}  // namespace

engine::SpritePtr BakeryArt::Shape(const std::string& name, engine::Vector2 size, engine::Color fill, float corner,
                                   engine::Color outline, float outlineWidth) {
    engine::ShapeStyle style;
    style.kind = engine::ShapeKind::RoundedRectangle;
    // A size that rounds to 0 still gives a sprite one pixel wide.
    style.width = std::max(1, static_cast<int>(std::lround(size.x)));
    style.height = std::max(1, static_cast<int>(std::lround(size.y)));
    style.fill = fill;
    style.outline = outline;
    style.outlineWidth = outlineWidth;
    style.cornerRadius = corner;
    return engine::ArtKit::Current().Shape(style, "Bakery/" + name + "/" + SizeKey(size));
}

engine::SpritePtr BakeryArt::Circle(const std::string& name, float size, engine::Color fill, engine::Color outline,
                                    float outlineWidth) {
    engine::ShapeStyle style;
    style.kind = engine::ShapeKind::Circle;
    style.width = style.height = std::max(1, static_cast<int>(std::lround(size)));
    style.fill = fill;
    style.outline = outline;
    style.outlineWidth = outlineWidth;
    return engine::ArtKit::Current().Shape(style, "Bakery/" + name + "/" + SizeKey({size, size}));
}

engine::Image* BakeryArt::Emoji(const std::string& name, engine::Transform* parent, const char* emoji, float size,
                                engine::Vector2 at, const std::string& spriteName) {
    const engine::SpritePtr sprite = engine::ArtKit::Current().Emoji(emoji, static_cast<int>(size), spriteName);
    engine::Image* image = Picture(name, parent, sprite, at, {size, size});
    // The rectangle is square; a drawing that is not keeps its proportions inside it.
    image->SetPreserveAspect(true);
    return image;
}

engine::Image* BakeryArt::Picture(const std::string& name, engine::Transform* parent, engine::SpritePtr sprite,
                                  engine::Vector2 at, engine::Vector2 size) {
    engine::Image* image = SceneKit::Picture(name, parent, std::move(sprite), {0.5f, 0.5f}, at);
    SceneKit::Place(image->GetGameObject(), at, size);
    // Pictures let the pointer through, so one lying over a draggable item does not block it. The
    // kitchen's Draggable turns this back on.
    image->SetRaycastTarget(false);
    return image;
}
