/*
 * Fills in shape styles for rounded rectangles and discs and asks the current art kit for the
 * sprite. Each request carries a key made of the "Juicer/" prefix, the shape's name and its size.
 */
#include "arrangement_games/juicer/JuicerArt.h"

#include <algorithm>
#include <cmath>

#include "engine/art/ArtKit.h"
#include "engine/art/ShapeStyle.h"

namespace {

// Fractions are cut off, not rounded: 120.7 by 80 gives "120x80".
std::string SizeKey(engine::Vector2 size) {
    return std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
}

}  // namespace

engine::SpritePtr JuicerArt::Rect(const std::string& name, engine::Vector2 size, engine::Color fill, float corner,
                                  engine::Color outline, float outlineWidth) {
    engine::ShapeStyle style;
    style.kind = engine::ShapeKind::RoundedRectangle;
    // Rounded to the nearest whole number but at least 1, so a width of 0.3 becomes 1 and not an
    // empty shape.
    style.width = std::max(1, static_cast<int>(std::lround(size.x)));
    style.height = std::max(1, static_cast<int>(std::lround(size.y)));
    style.fill = fill;
    style.outline = outline;
    style.outlineWidth = outlineWidth;
    style.cornerRadius = corner;
    return engine::ArtKit::Current().Shape(style, "Juicer/" + name + "/" + SizeKey(size));
}

engine::SpritePtr JuicerArt::Disc(const std::string& name, float diameter, engine::Color fill, engine::Color outline,
                                  float outlineWidth) {
    engine::ShapeStyle style;
    style.kind = engine::ShapeKind::Circle;
    style.width = style.height = std::max(1, static_cast<int>(std::lround(diameter)));
    style.fill = fill;
    style.outline = outline;
    style.outlineWidth = outlineWidth;
    return engine::ArtKit::Current().Shape(style, "Juicer/" + name + "/" + SizeKey({diameter, diameter}));
}

// Scales the three colour channels and keeps the alpha: with the default 0.75 a red of 0.8 becomes
// 0.6. Nothing is clamped, so a factor above 1 brightens.
engine::Color JuicerArt::Darker(engine::Color colour, float by) {
    return {colour.r * by, colour.g * by, colour.b * by, colour.a};
}
