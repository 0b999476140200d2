/*
 * Builds the salon's sprites through the current art kit and places them in the scene. Circle and
 * Rect fill a ShapeStyle and hand it over with a name made of a common prefix, the caller's name
 * and a key for size and fill. Put then turns a finished sprite into a picture under a parent.
 */
#include "roleplay_games/kids_salon/KidsSaloonArt.h"

#include <cmath>

#include "engine/art/ArtKit.h"
#include "engine/art/ShapeStyle.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/scene_kit/SceneKit.h"

namespace {

// Values are taken in hundredths and rounded, which gives plain whole numbers in the name. A size
// of 120 by 80 with fill (1, 0.5, 0, 1) becomes "12000x8000-100500100".
std::string Key(engine::Vector2 size, engine::Color fill) {
    auto part = [](float v) { return std::to_string(static_cast<int>(std::lround(v * 100))); };
    return part(size.x) + "x" + part(size.y) + "-" + part(fill.r) + part(fill.g) + part(fill.b) + part(fill.a);
}

}  // namespace

engine::SpritePtr KidsSaloonArt::Emoji(std::string_view emoji, float size) {
    return engine::ArtKit::Current().Emoji(emoji, static_cast<int>(size));
}

engine::SpritePtr KidsSaloonArt::Circle(const std::string& name, engine::Vector2 size, engine::Color fill,
                                        engine::Color outline, float outlineWidth) {
    engine::ShapeStyle style;
    style.kind = engine::ShapeKind::Circle;
    // The cast drops the fraction, so a width of 63.9 is drawn as 63, though the key still tells
    // it from 63.
    style.width = static_cast<int>(size.x);
    style.height = static_cast<int>(size.y);
    style.fill = fill;
    style.outline = outline;
    style.outlineWidth = outlineWidth;
    return engine::ArtKit::Current().Shape(style, "KidsSaloon/" + name + "/" + Key(size, fill));
}

engine::SpritePtr KidsSaloonArt::Rect(const std::string& name, engine::Vector2 size, engine::Color fill, float corner,
                                      engine::Color outline, float outlineWidth) {
    // The kind is not set here, so Rect relies on ShapeStyle's default kind.
    engine::ShapeStyle style;
    style.width = static_cast<int>(size.x);
    style.height = static_cast<int>(size.y);
    style.fill = fill;
    style.cornerRadius = corner;
    style.outline = outline;
    style.outlineWidth = outlineWidth;
    return engine::ArtKit::Current().Shape(style, "KidsSaloon/" + name + "/" + Key(size, fill));
}

engine::Image* KidsSaloonArt::Put(const std::string& name, engine::Transform* parent, engine::SpritePtr sprite,
                                  engine::Vector2 at, engine::Vector2 size) {
    engine::Image* image = SceneKit::Picture(name, parent, std::move(sprite), {0.5f, 0.5f}, at);
    SceneKit::Place(image->GetGameObject(), at, size);
    // Keeps the picture from catching taps meant for what lies beneath it.
    image->SetRaycastTarget(false);
    return image;
}

// The remainder picks the icon, so styles repeat after three: 3 gives the same icon as 0, and 4
// the same as 1. The style must not be negative, since the remainder would then be negative too
// and fall outside the array.
engine::SpritePtr KidsSaloonArt::HairstyleIcon(int style, float size) {
    static constexpr const char* kIcons[] = {"\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\xA6\xB1",  // curly hair
                                             "\xF0\x9F\x91\xA7",                              // girl with a bob
                                             "\xF0\x9F\x91\xB1"};                             // blond hair
    return Emoji(kIcons[style % 3], size);
}
