/*
 * Draws the ice cream game's pictures from plain shapes and emoji. Menu icons and placed pieces
 * choose by the category's draw kind, then go through Rect or Oval to Styled, which sets the pixel
 * size and names the shape for the art kit. Emoji go straight to the kit. Effect stands apart: it
 * wraps a particle template so that its instances come out at canvas scale.
 */
#include "arrangement_games/icecream_maker/IcecreamArt.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/art/ArtKit.h"
#include "engine/art/ShapeStyle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "ui/particles/ParticlesHolderTemplate.h"

namespace {

using Draw = IcecreamTable::Draw;

std::string SizeKey(engine::Vector2 size) {
    return std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
}

// Takes the style by value, so setting its size leaves the caller's untouched. The name carries
// the size, as in "Icecream/Cone/200x300", which keeps one shape at two sizes apart.
engine::SpritePtr Styled(engine::ShapeStyle style, const std::string& name, engine::Vector2 size) {
    // Rounds to whole pixels and never goes below 1, so a side of 0.3 still gives a drawable
    // shape.
    style.width = std::max(1, static_cast<int>(std::lround(size.x)));
    style.height = std::max(1, static_cast<int>(std::lround(size.y)));
    return engine::ArtKit::Current().Shape(style, "Icecream/" + name + "/" + SizeKey(size));
}

}  // namespace

// Scales the three colour channels and keeps alpha: with 0.7, a red of 1.0 becomes 0.7. A
// translucent fill therefore gets an equally translucent outline.
engine::Color IcecreamArt::Darker(engine::Color colour, float by) {
    return {colour.r * by, colour.g * by, colour.b * by, colour.a};
}

engine::SpritePtr IcecreamArt::Rect(const std::string& name, engine::Vector2 size, engine::Color fill, float corner,
                                    engine::Color outline, float outlineWidth) {
    engine::ShapeStyle style;
    style.kind = engine::ShapeKind::RoundedRectangle;
    style.fill = fill;
    style.outline = outline;
    style.outlineWidth = outlineWidth;
    style.cornerRadius = corner;
    return Styled(style, name, size);
}

engine::SpritePtr IcecreamArt::Oval(const std::string& name, engine::Vector2 size, engine::Color fill,
                                    engine::Color outline, float outlineWidth) {
    engine::ShapeStyle style;
    style.kind = engine::ShapeKind::Circle;
    style.fill = fill;
    style.outline = outline;
    style.outlineWidth = outlineWidth;
    return Styled(style, name, size);
}

// A triangle drawn as a three-pointed star. At a ratio of 0.5 the inner corners fall on the middle
// of the triangle's sides (cos 60° = 0.5), so the sides come out straight; a smaller ratio would
// notch them.
engine::SpritePtr IcecreamArt::Cone(engine::Vector2 size) {
    engine::ShapeStyle style;
    style.kind = engine::ShapeKind::Star;
    style.points = 3;
    style.innerRatio = 0.5f;
    style.fill = IcecreamTable::kWafer;
    style.outline = Darker(IcecreamTable::kWafer, 0.7f);
    style.outlineWidth = 8;
    return Styled(style, "Cone", size);
}

// The "Ghost" prefix keeps this translucent shape's name apart from a solid one of the same name
// and size.
engine::SpritePtr IcecreamArt::Ghost(const std::string& name, engine::Vector2 size, float corner) {
    return Rect("Ghost" + name, size, engine::Color{1, 1, 1, 0.35f}, corner, engine::Color{1, 1, 1, 0.95f}, 6);
}

engine::SpritePtr IcecreamArt::CategoryIcon(const Category& category, int size) {
    // A string_view makes the comparisons below test the text; two plain char pointers would
    // compare addresses.
    const std::string_view name = category.name;
    // The names are tested before the draw kind, so a category called "Sauce" gets chocolate
    // however it is drawn. Whatever matches nothing ends as ice cream.
    const char* emoji = name == "Sauce"                    ? "\xF0\x9F\x8D\xAB"   // chocolate
                        : name == "Toppings"               ? "\xF0\x9F\x8D\xAC"   // candy
                        : name == "Fruits"                 ? "\xF0\x9F\x8D\x93"   // strawberry
                        : category.draw == Draw::LollyBody ? "\xF0\x9F\x8D\xAD"   // lollipop
                                                           : "\xF0\x9F\x8D\xA8";  // ice cream
    return engine::ArtKit::Current().Emoji(emoji, size);
}

// Shapes keep their own proportions inside the square: at size 100 a scoop is 100 by 90, a sauce
// 100 by 70 and a lolly 62 by 100. The sauce's corner of 35 is half its height, which rounds its
// ends fully.
engine::SpritePtr IcecreamArt::MenuIcon(const Category& category, const Item& item, int size) {
    const auto s = static_cast<float>(size);
    // "Icon" here and "Placed" below keep an item's two pictures apart even when their sizes
    // agree, since their outlines and corners differ.
    const std::string name = std::string(item.name) + "Icon";
    switch (category.draw) {
        case Draw::Emoji:
            return engine::ArtKit::Current().Emoji(item.emoji, size);
        case Draw::Scoop:
            return Oval(name, {s, s * 0.9f}, item.colour, Darker(item.colour), 6);
        case Draw::Sauce:
            return Rect(name, {s, s * 0.7f}, item.colour, s * 0.35f, Darker(item.colour), 6);
        case Draw::LollyBody:
            return Rect(name, {s * 0.62f, s}, item.colour, s * 0.3f, Darker(item.colour), 6);
    }
    // Reached only by a draw value that none of the cases names.
    return nullptr;
}

engine::SpritePtr IcecreamArt::Placed(const Category& category, const Item& item, engine::Vector2 size) {
    const std::string name = std::string(item.name) + "Placed";
    switch (category.draw) {
        case Draw::Emoji:
            // An emoji takes one size, so the longer side decides: a box of 120 by 80 asks for
            // 120.
            return engine::ArtKit::Current().Emoji(item.emoji, static_cast<int>(std::max(size.x, size.y)));
        case Draw::Scoop:
            return Oval(name, size, item.colour, Darker(item.colour), 6);
        case Draw::Sauce:
            // Half the shorter side gives round ends whichever way the sauce lies: 200 by 60 gets
            // a corner of 30.
            return Rect(name, size, item.colour, std::min(size.x, size.y) * 0.5f, Darker(item.colour), 5);
        case Draw::LollyBody:
            return Rect(name, size, item.colour, size.x * 0.48f, Darker(item.colour), 7);
    }
    return nullptr;
}

// Returns null when there is no effect for the tag, so callers must check before instantiating.
std::shared_ptr<const engine::Template> IcecreamArt::Effect(const char* tag) {
    std::shared_ptr<const engine::Template> look = ParticlesHolderTemplate::CanvasEffect(tag);
    if (!look) return nullptr;
    // The lambda holds its own shared pointer to the inner template, which keeps it alive as long
    // as the wrapper is.
    return std::make_shared<const engine::Template>(
        std::string("Icecream/Poof/") + tag, [look](engine::Transform* parent) {
            engine::GameObject* root = engine::RectTransform::CreateObject("Poof", parent);
            engine::GameObject* inner = look->Instantiate(root->GetTransform());
            // The scale goes on the inner object, leaving the root's own scale free for whoever
            // places the effect.
            if (inner) inner->GetTransform()->SetLocalScale({kEffectUnit, kEffectUnit, 1});
            return root;
        });
}
