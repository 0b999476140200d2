/*
 * Builds the party's pictures in code, from menu icons to placed items and the ghost. A category's
 * draw kind decides the way: an emoji is rendered directly, while cloths and banners become
 * rounded rectangles in the item's colour. Both shape helpers ask the art kit for a shape under a
 * name that includes its size, so one item can exist at several sizes.
 */
#include "arrangement_games/birthday_party/BirthdayPartyArt.h"

#include <algorithm>
#include <cmath>

#include "engine/art/ArtKit.h"
#include "engine/art/ShapeStyle.h"

namespace {

using Draw = BirthdayPartyTable::Draw;

// The fraction is cut off, so 120.7 by 80 gives "120x80".
std::string SizeKey(engine::Vector2 size) {
    return std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
}

}  // namespace

// Scales the three colour channels and leaves alpha alone; a factor of 0.5 halves the brightness,
// and one above 1 would lighten.
engine::Color BirthdayPartyArt::Darker(engine::Color colour, float by) {
    return {colour.r * by, colour.g * by, colour.b * by, colour.a};
}

engine::SpritePtr BirthdayPartyArt::Rect(const std::string& name, engine::Vector2 size, engine::Color fill,
                                         float corner, engine::Color outline, float outlineWidth) {
    engine::ShapeStyle style;
    style.kind = engine::ShapeKind::RoundedRectangle;
    // Never less than one pixel: a width of 0.3 rounds to 0 and is raised to 1.
    style.width = std::max(1, static_cast<int>(std::lround(size.x)));
    style.height = std::max(1, static_cast<int>(std::lround(size.y)));
    style.fill = fill;
    style.outline = outline;
    style.outlineWidth = outlineWidth;
    style.cornerRadius = corner;
    return engine::ArtKit::Current().Shape(style, "BirthdayParty/" + name + "/" + SizeKey(size));
}

engine::SpritePtr BirthdayPartyArt::Circle(const std::string& name, float size, engine::Color fill) {
    engine::ShapeStyle style;
    style.kind = engine::ShapeKind::Circle;
    style.width = style.height = std::max(1, static_cast<int>(std::lround(size)));
    style.fill = fill;
    return engine::ArtKit::Current().Shape(style, "BirthdayParty/" + name + "/" + SizeKey({size, size}));
}

// Shapes keep their proportions at any size. At 100 a cloth is 100 by 56 with corners of 12, and a
// banner is 100 by 40 with corners of 20, half its height, so its ends are fully round.
engine::SpritePtr BirthdayPartyArt::MenuIcon(const Category& category, const Item& item, int size) {
    const auto s = static_cast<float>(size);
    switch (category.draw) {
        case Draw::Emoji:
            return engine::ArtKit::Current().Emoji(item.emoji, size);
        case Draw::TableCloth:
            return Rect(std::string(item.name) + "Icon", {s, s * 0.56f}, item.colour, s * 0.12f, Darker(item.colour),
                        6);
        case Draw::Banner:
            return Rect(std::string(item.name) + "Icon", {s, s * 0.4f}, item.colour, s * 0.2f, engine::Color::White(),
                        5);
    }
    // Reached only for a draw kind outside the three cases; callers then get no sprite.
    return nullptr;
}

engine::SpritePtr BirthdayPartyArt::Placed(const Category& category, const Item& item, engine::Vector2 size) {
    // The suffix keeps this name apart from the item's menu icon, which has other proportions and
    // outline widths.
    const std::string name = std::string(item.name) + "Placed";
    switch (category.draw) {
        case Draw::Emoji:
            // An emoji takes one size, so the longer side counts: 120 by 80 asks for 120.
            return engine::ArtKit::Current().Emoji(item.emoji, static_cast<int>(std::max(size.x, size.y)));
        case Draw::TableCloth:
            return Rect(name, size, item.colour, size.y * 0.12f, Darker(item.colour), 8);
        case Draw::Banner:
            return Rect(name, size, item.colour, size.y * 0.45f, engine::Color::White(), 8);
    }
    return nullptr;
}

engine::SpritePtr BirthdayPartyArt::CategoryIcon(const Category& category, int size) {
    // The first item stands for its category, so a category needs at least one item.
    return MenuIcon(category, category.items[0], size);
}

engine::SpritePtr BirthdayPartyArt::Ghost(engine::Vector2 size) {
    // The corner follows the shorter side, so 200 by 100 gets 18. The faint fill lets the scene
    // show through, while the nearly solid outline marks the spot.
    return Rect("Ghost", size, engine::Color{1, 1, 1, 0.35f}, std::min(size.x, size.y) * 0.18f,
                engine::Color{1, 1, 1, 0.95f}, 6);
}
