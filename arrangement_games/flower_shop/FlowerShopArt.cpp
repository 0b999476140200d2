/*
 * Makes the flower shop's sprites and particle objects in code. Emoji, Rect and Circle turn sizes
 * into whole pixels and ask the current ArtKit for the sprite; the menu icons and placed pictures
 * are built on them. Burst and Spray set up particle objects with an emoji as their sprite and
 * leave starting them to the caller.
 */
#include "arrangement_games/flower_shop/FlowerShopArt.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/art/ArtKit.h"
#include "engine/art/ShapeStyle.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "ui/particles/CanvasParticles.h"

namespace {

std::string SizeKey(engine::Vector2 size) {
    return std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
}

// Placed gives items of these categories a clear sprite, whatever emoji or colour they have.
bool ShowsAsChild(std::string_view category) {
    return category == FlowerShopTable::kDecorations || category == FlowerShopTable::kCards ||
           category == FlowerShopTable::kWatering;
}

}  // namespace

engine::SpritePtr FlowerShopArt::Emoji(const char* emoji, float size) {
    // Rounds to whole pixels with a floor of 8: 47.6 asks for 48, while 3.4 rounds to 3 and is
    // raised to 8.
    return engine::ArtKit::Current().Emoji(emoji, std::max(8, static_cast<int>(std::lround(size))));
}

engine::SpritePtr FlowerShopArt::Rect(const std::string& name, engine::Vector2 size, engine::Color fill, float corner,
                                      engine::Color outline, float outlineWidth) {
    engine::ShapeStyle style;
    style.kind = engine::ShapeKind::RoundedRectangle;
    // Each side is at least one pixel, so a size of 0.3, which rounds to 0, still gives a shape.
    style.width = std::max(1, static_cast<int>(std::lround(size.x)));
    style.height = std::max(1, static_cast<int>(std::lround(size.y)));
    style.fill = fill;
    style.outline = outline;
    style.outlineWidth = outlineWidth;
    style.cornerRadius = corner;
    // The key holds the name and size but not the fill, outline or corner, so looks that differ
    // only in those need different names.
    return engine::ArtKit::Current().Shape(style, "FlowerShop/" + name + "/" + SizeKey(size));
}

engine::SpritePtr FlowerShopArt::Circle(const std::string& name, float size, engine::Color fill) {
    engine::ShapeStyle style;
    style.kind = engine::ShapeKind::Circle;
    style.width = style.height = std::max(1, static_cast<int>(std::lround(size)));
    style.fill = fill;
    return engine::ArtKit::Current().Shape(style, "FlowerShop/" + name + "/" + std::to_string(style.width));
}

engine::SpritePtr FlowerShopArt::Clear() { return Rect("Clear", {4, 4}, engine::Color::Clear(), 0); }

engine::SpritePtr FlowerShopArt::MenuIcon(const Item& item, int size) {
    const auto s = static_cast<float>(size);
    if (item.emoji) return Emoji(item.emoji, s);
    // The corner grows with the icon, 20 for a size of 100, while the outline stays at 6.
    return Rect(std::string(item.name) + "Icon", {s, s}, item.colour, s * 0.2f, engine::Color::White(), 6);
}

engine::SpritePtr FlowerShopArt::Placed(const Category& category, const Item& item, engine::Vector2 size) {
    // Tested before the emoji, so an item with one still gets the clear sprite. It is a real
    // sprite and not null, because the drag handler's Place stops at a null one before it tells
    // the target.
    if (ShowsAsChild(category.name)) return Clear();
    if (!item.emoji) return Rect(std::string(item.name) + "Placed", size, item.colour, 36);
    // An emoji takes a single size, so the longer side counts: a target of 80 by 120 asks for 120.
    return Emoji(item.emoji, std::max(size.x, size.y));
}

engine::GameObject* FlowerShopArt::Burst(const std::string& name, engine::Transform* parent, const char* emoji) {
    engine::GameObject* object = engine::RectTransform::CreateObject(name, parent);
    engine::ParticleSettings s;
    s.duration = 1.0;
    s.looping = false;
    s.playOnAwake = false;
    s.rateOverTime = 0;
    // With the steady rate at zero, these twelve particles are all there is, and the longest lived
    // is gone after one second.
    s.bursts = {{.time = 0.0, .count = 12}};
    // In the burst's own units; the drop grows the copy by the profile's effect scale.
    s.startLifetime = {0.6f, 1.0f};
    s.startSpeed = {0.8f, 1.6f};
    s.startSize = {0.10f, 0.18f};
    s.startRotation = {-40, 40};
    s.shape.kind = engine::EmitterShapeKind::Circle;
    s.shape.radius = 0.1f;
    // Fully opaque for the first 70 percent of a particle's life, then fading out.
    s.colorOverLifetime = engine::ColorGradient{
        {0.0f, engine::Color(1, 1, 1, 1)}, {0.7f, engine::Color(1, 1, 1, 1)}, {1.0f, engine::Color(1, 1, 1, 0)}};
    s.sprite = Emoji(emoji, 64);
    s.sortingOrder = 100;
    object->AddComponent<engine::ParticleSystem>()->settings = s;
    object->AddComponent<CanvasParticles>();
    // Left inactive as a template: the drag handler copies it, places and scales the copy, and
    // only then switches that on.
    object->SetActive(false);
    return object;
}

// Loops at 40 droplets a second that live 0.6 to 0.9 seconds, so about 24 to 36 are in the air at
// once. Unlike Burst, the object is returned active, but with playOnAwake off it still has to be
// told to play.
engine::GameObject* FlowerShopArt::Spray(engine::Transform* parent, float width) {
    engine::GameObject* object = engine::RectTransform::CreateObject("Spray", parent);
    engine::ParticleSettings s;
    s.duration = 1.0;
    s.looping = true;
    s.playOnAwake = false;
    s.rateOverTime = 40;
    s.startLifetime = {0.6f, 0.9f};
    s.startSpeed = {260, 360};
    s.startSize = {22, 36};
    s.shape.kind = engine::EmitterShapeKind::Cone;
    s.shape.radius = width;
    s.shape.angle = 12;
    s.shape.rotation = 180;
    s.colorOverLifetime = engine::ColorGradient{{0.0f, engine::Color(0.55f, 0.80f, 1.0f, 1)},
                                                {1.0f, engine::Color(0.55f, 0.80f, 1.0f, 0)}};
    s.sprite = Emoji("\xF0\x9F\x92\xA7", 48);  // droplet
    s.sortingOrder = 100;
    object->AddComponent<engine::ParticleSystem>()->settings = s;
    object->AddComponent<CanvasParticles>();
    return object;
}
