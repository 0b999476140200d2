/*
 * Makes the sprites for the menu, the filled spots and the empty spots. MenuIcon and Placed both
 * choose by the category's draw kind: an emoji comes straight from the art kit, while every other
 * kind goes through Rect with its own proportions. Rect turns a size in floats into whole pixels
 * and asks the current art kit for the shape. No state is kept here.
 */
#include "arrangement_games/kids_room/KidsRoomArt.h"

#include <algorithm>
#include <cmath>

#include "engine/art/ArtKit.h"
#include "engine/art/ShapeStyle.h"

namespace {

using Draw = KidsRoomTable::Draw;

// Fractions are cut off, so 96 by 67.2 gives "96x67".
std::string SizeKey(engine::Vector2 size) {
    return std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
}

}  // namespace

engine::Color KidsRoomArt::Darker(engine::Color colour, float by) {
    // Alpha stays as it is, so a see-through colour does not turn more see-through. With the
    // default 0.75 a red of 0.8 becomes 0.6.
    return {colour.r * by, colour.g * by, colour.b * by, colour.a};
}

engine::SpritePtr KidsRoomArt::Rect(const std::string& name, engine::Vector2 size, engine::Color fill, float corner,
                                    engine::Color outline, float outlineWidth) {
    engine::ShapeStyle style;
    style.kind = engine::ShapeKind::RoundedRectangle;
    // Rounds to the nearest pixel and never goes below 1: 67.2 becomes 67, and 0.2 would become 0
    // without the lower limit.
    style.width = std::max(1, static_cast<int>(std::lround(size.x)));
    style.height = std::max(1, static_cast<int>(std::lround(size.y)));
    style.fill = fill;
    style.outline = outline;
    style.outlineWidth = outlineWidth;
    style.cornerRadius = corner;
    // The size is part of the name because the same name is asked for in several sizes.
    return engine::ArtKit::Current().Shape(style, "KidsRoom/" + name + "/" + SizeKey(size));
}

engine::SpritePtr KidsRoomArt::MenuIcon(const Category& category, const Item& item, int size) {
    const auto s = static_cast<float>(size);
    switch (category.draw) {
        case Draw::Emoji:
            return engine::ArtKit::Current().Emoji(item.emoji, size);
        case Draw::Wall:
            return Rect(std::string(item.name) + "Icon", {s, s}, item.colour, s * 0.2f, engine::Color::White(), 6);
        case Draw::Floor:
            return Rect(std::string(item.name) + "Icon", {s, s * 0.7f}, item.colour, s * 0.12f, Darker(item.colour), 6);
        case Draw::TableTop:
            return Rect(std::string(item.name) + "Icon", {s, s * 0.36f}, item.colour, s * 0.1f, Darker(item.colour), 5);
        case Draw::CupboardBody:
            return Rect(std::string(item.name) + "Icon", {s * 0.62f, s}, item.colour, s * 0.1f, Darker(item.colour), 5);
    }
    // Reached only by a draw value outside the cases above, so a new kind needs a case both here
    // and in Placed.
    return nullptr;
}

engine::SpritePtr KidsRoomArt::Placed(const Category& category, const Item& item, engine::Vector2 size) {
    const std::string name = std::string(item.name) + "Placed";
    switch (category.draw) {
        case Draw::Emoji:
            // The emoji takes a single size, so the longer side decides: a spot of 120 by 80 asks
            // for 120.
            return engine::ArtKit::Current().Emoji(item.emoji, static_cast<int>(std::max(size.x, size.y)));
        case Draw::Wall:
            return Rect(name, size, item.colour, 0);
        case Draw::Floor:
            return Rect(name, size, item.colour, 0);
        case Draw::TableTop:
            return Rect(name, size, item.colour, size.y * 0.3f, Darker(item.colour), 6);
        case Draw::CupboardBody:
            return Rect(name, size, item.colour, size.x * 0.08f, Darker(item.colour), 6);
    }
    return nullptr;
}

engine::SpritePtr KidsRoomArt::Ghost(engine::Vector2 size) {
    return Rect("Ghost", size, engine::Color{1, 1, 1, 0.35f}, std::min(size.x, size.y) * 0.18f,
                engine::Color{1, 1, 1, 0.95f}, 6);
}
