/*
 * Turns a table item and a size into a sprite, either an emoji drawing or a shape coloured after
 * the item. The item pictures choose by draw kind and pass through the small helpers, which hand
 * the style to the current art kit with a key. That key holds only a name and the size in whole
 * pixels, so shapes that differ just in colour, corner or outline need different names.
 */
#include "arrangement_games/pizza_burger_pasta/PBPArt.h"

#include <algorithm>
#include <cmath>

#include "engine/art/ArtKit.h"
#include "engine/art/ShapeStyle.h"

namespace {

using Draw = PBPTable::Draw;

// Rounds to the nearest pixel and never goes below 1: 138.6 gives 139 and 0.2 gives 1.
int Pixels(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

std::string SizeKey(engine::Vector2 size) {
    return std::to_string(Pixels(size.x)) + "x" + std::to_string(Pixels(size.y));
}

}  // namespace

// Scales the three colour channels and leaves alpha alone: with the default factor, 0.8 becomes
// 0.6.
engine::Color PBPArt::Darker(engine::Color colour, float by) {
    return {colour.r * by, colour.g * by, colour.b * by, colour.a};
}

engine::SpritePtr PBPArt::Rect(const std::string& name, engine::Vector2 size, engine::Color fill, float corner,
                               engine::Color outline, float outlineWidth) {
    engine::ShapeStyle style;
    style.kind = engine::ShapeKind::RoundedRectangle;
    style.width = Pixels(size.x);
    style.height = Pixels(size.y);
    style.fill = fill;
    style.outline = outline;
    style.outlineWidth = outlineWidth;
    style.cornerRadius = corner;
    return engine::ArtKit::Current().Shape(style, "PBP/" + name + "/" + SizeKey(size));
}

engine::SpritePtr PBPArt::Circle(const std::string& name, float size, engine::Color fill, engine::Color outline,
                                 float outlineWidth) {
    engine::ShapeStyle style;
    style.kind = engine::ShapeKind::Circle;
    style.width = style.height = Pixels(size);
    style.fill = fill;
    style.outline = outline;
    style.outlineWidth = outlineWidth;
    return engine::ArtKit::Current().Shape(style, "PBP/" + name + "/" + SizeKey({size, size}));
}

engine::SpritePtr PBPArt::Emoji(const char* emoji, float size) {
    return engine::ArtKit::Current().Emoji(emoji, Pixels(size));
}

engine::SpritePtr PBPArt::MenuIcon(const PBPTable::Item& item, int size) {
    const auto s = static_cast<float>(size);
    const std::string name = std::string(item.name) + "Icon";
    switch (item.draw) {
        case Draw::Emoji:
            return Emoji(item.emoji, s);
        case Draw::Sauce:
            return Circle(name, s, item.colour, Darker(item.colour), 6);
        case Draw::Patty:
            // The proportions tell the kinds apart: at size 100 a patty is 100 by 42, a slice 86
            // by 86 and a cube 70 by 70.
            return Rect(name, {s, s * 0.42f}, item.colour, s * 0.2f, Darker(item.colour), 5);
        case Draw::Slice:
            return Rect(name, {s * 0.86f, s * 0.86f}, item.colour, s * 0.1f, Darker(item.colour, 0.85f), 5);
        case Draw::Cube:
            return Rect(name, {s * 0.7f, s * 0.7f}, item.colour, s * 0.16f, Darker(item.colour, 0.8f), 5);
    }
    return nullptr;
}

engine::SpritePtr PBPArt::Placed(const PBPTable::Item& item, engine::Vector2 size) {
    // The suffix keeps these keys apart from the menu icons', which can have the same size but
    // another outline.
    const std::string name = std::string(item.name) + "Placed";
    const float small = std::min(size.x, size.y);
    switch (item.draw) {
        case Draw::Emoji:
            return Emoji(item.emoji, small);
        case Draw::Sauce:
            return Circle(name, small, item.colour, Darker(item.colour, 0.85f), 8);
        case Draw::Patty:
            return Rect(name, size, item.colour, size.y * 0.45f, Darker(item.colour), 6);
        // The layer's proportions choose the look: 300 by 100 is flatter than half (100 < 150) and
        // gives a bar, while 200 by 200 gives the star.
        case Draw::Slice: {
            if (size.y < size.x * 0.5f)
                return Rect(name, size, item.colour, small * 0.3f, Darker(item.colour, 0.85f), 4);
            // On a round dish the cheese melts into a splash.
            engine::ShapeStyle melt;
            melt.kind = engine::ShapeKind::Star;
            melt.width = melt.height = Pixels(small);
            melt.points = 9;
            melt.innerRatio = 0.72f;
            melt.fill = item.colour;
            melt.outline = Darker(item.colour, 0.85f);
            melt.outlineWidth = 4;
            return engine::ArtKit::Current().Shape(melt, "PBP/" + name + "/" + SizeKey(size));
        }
        case Draw::Cube:
            // Stays square whatever the layer's shape: 300 by 100 gives a cube of 70 by 70.
            return Rect(name, {small * 0.7f, small * 0.7f}, item.colour, small * 0.14f, Darker(item.colour, 0.8f), 5);
    }
    return nullptr;
}
