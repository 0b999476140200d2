/*
 * Turns a name, a size and colours into a shape style and asks the current ArtKit for its sprite
 * under a text key. The key holds only the name and the size, so shapes that differ in colour,
 * corner or rim need different names.
 */
#include "roleplay_games/dress_up/DressUpArt.h"

#include <algorithm>
#include <cmath>

#include "engine/art/ArtKit.h"
#include "engine/art/ShapeStyle.h"

namespace {

engine::ShapeStyle Style(engine::ShapeKind kind, engine::Vector2 size, engine::Color fill, engine::Color outline,
                         float outlineWidth) {
    engine::ShapeStyle style;
    style.kind = kind;
    // Rounded to whole pixels and kept at 1 or more, so a zero size still gives a shape.
    style.width = std::max(1, static_cast<int>(std::lround(size.x)));
    style.height = std::max(1, static_cast<int>(std::lround(size.y)));
    style.fill = fill;
    style.outline = outline;
    style.outlineWidth = outlineWidth;
    return style;
}

std::string Key(const std::string& name, engine::Vector2 size) {
    // "Leg" at 46 by 170 gives "DressUp/Leg/46x170".
    return "DressUp/" + name + "/" + std::to_string(static_cast<int>(size.x)) + "x" +
           std::to_string(static_cast<int>(size.y));
}

}  // namespace

engine::SpritePtr DressUpArt::Rect(const std::string& name, engine::Vector2 size, engine::Color fill, float corner,
                                   engine::Color outline, float outlineWidth) {
    engine::ShapeStyle style = Style(engine::ShapeKind::RoundedRectangle, size, fill, outline, outlineWidth);
    style.cornerRadius = corner;
    return engine::ArtKit::Current().Shape(style, Key(name, size));
}

engine::SpritePtr DressUpArt::Oval(const std::string& name, engine::Vector2 size, engine::Color fill,
                                   engine::Color outline, float outlineWidth) {
    // A pill: a box whose corners meet, round on its short sides.
    engine::ShapeStyle style = Style(engine::ShapeKind::RoundedRectangle, size, fill, outline, outlineWidth);
    // Half the shorter side: 46 by 170 gives a radius of 23.
    style.cornerRadius = std::min(size.x, size.y) * 0.5f;
    // The suffix keeps a pill apart from a box of the same name and size.
    return engine::ArtKit::Current().Shape(style, Key(name + "Oval", size));
}

engine::Color DressUpArt::Darker(engine::Color colour, float by) {
    // Alpha is kept, so only the brightness changes.
    return {colour.r * by, colour.g * by, colour.b * by, colour.a};
}
