/*
 * Turns a small table of pop looks into particle templates, and builds the wide showers that fall
 * from the top of the canvas. Both go through CanvasEffect, which makes a canvas object with a
 * particle system and its drawer, and both take their sprite from SpriteOf. Pops are built each
 * time their template is instantiated, while a shower is built at once and handed back switched
 * off. None of them loops or plays on waking, so something else has to start them.
 */
#include "learning_games/balloon_pop/BalloonPopEffects.h"

#include <array>

#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "ui/particles/CanvasParticles.h"

namespace {

using engine::Color;
using engine::FloatRange;

// One pop look, in units the emitter scales by the effect's size.
struct Look {
    // Used as the object's name, as the end of the template and sprite names, and as the tag of
    // the element, so renaming it affects whoever asks for the effect by tag.
    const char* tag;
    const char* emoji;  // "" for a round dot
    // Colours the round dot alone; an emoji is drawn in its own colours.
    Color color;
    double duration;
    int burst;
    FloatRange lifetime;
    FloatRange speed;
    FloatRange size;
    // Negative pulls down: the notes of "music" sink at -0.5, while looks with 0 fly straight out.
    float gravity;
};

// clang-format off
constexpr std::array<Look, 4> kLooks{{
    {"bubble", "", {0.85f, 0.95f, 1.0f, 0.9f}, 0.6, 12, {0.3f, 0.5f}, {0.6f, 1.2f}, {0.06f, 0.14f}, 0.0f},
    {"music", "\xF0\x9F\x8E\xB5", {1, 1, 1, 1}, 0.8, 5, {0.5f, 0.7f}, {0.6f, 1.0f}, {0.25f, 0.35f}, -0.5f},
    {"BombSmoke", "\xF0\x9F\x92\xA8", {1, 1, 1, 1}, 0.8, 6, {0.4f, 0.7f}, {0.4f, 0.9f}, {0.3f, 0.45f}, 0.0f},
    {"StarPop", "\xE2\xAD\x90", {1, 1, 1, 1}, 0.6, 6, {0.4f, 0.6f}, {1.0f, 2.0f}, {0.3f, 0.45f}, 0.0f},
}};
// clang-format on

engine::SpritePtr SpriteOf(const char* emoji, Color color, const std::string& name) {
    auto& art = engine::ArtKit::Current();
    // The pointer is tested before it is read, so null and "" both lead to the circle below. The
    // colour and the name are not used for an emoji.
    if (emoji && *emoji) return art.Emoji(emoji, 64);
    engine::ShapeStyle style;
    style.kind = engine::ShapeKind::Circle;
    style.width = style.height = 32;
    style.fill = color;
    return art.Shape(style, name);
}

engine::GameObject* CanvasEffect(const std::string& name, engine::Transform* parent,
                                 engine::ParticleSettings settings) {
    engine::GameObject* root = engine::RectTransform::CreateObject(name, parent);
    // The object stays off until its settings and drawer are in place, so neither component wakes
    // half set up.
    root->SetActive(false);
    root->AddComponent<engine::ParticleSystem>()->settings = std::move(settings);
    root->AddComponent<CanvasParticles>();
    root->SetActive(true);
    return root;
}

engine::ParticleSettings PopSettings(const Look& look) {
    engine::ParticleSettings s;
    s.duration = look.duration;
    s.looping = false;
    s.playOnAwake = false;
    s.startLifetime = look.lifetime;
    s.startSpeed = look.speed;
    s.startSize = look.size;
    s.startRotation = FloatRange(-30.0f, 30.0f);
    s.gravity = {0.0f, look.gravity};
    // With no steady rate, the particles come from the single burst at time 0, for example 12
    // bubbles at once.
    s.rateOverTime = 0;
    s.bursts = {{.time = 0.0, .count = look.burst}};
    s.shape.kind = engine::EmitterShapeKind::Circle;
    s.shape.radius = 0.1f;
    // White leaves the sprite's colours alone. Alpha holds for the first 70 percent of a
    // particle's life and then fades to nothing, so one that lives 0.5 seconds starts to fade at
    // 0.35.
    s.colorOverLifetime =
        engine::ColorGradient{{0.0f, Color::White()}, {0.7f, Color::White()}, {1.0f, Color(1, 1, 1, 0)}};
    s.sprite = SpriteOf(look.emoji, look.color, std::string("BalloonPop/") + look.tag);
    return s;
}

}  // namespace

std::vector<ParticleElement> BalloonPopEffects::Elements() {
    std::vector<ParticleElement> elements;
    for (const Look& look : kLooks) {
        // The template runs its function long after this loop has ended. The captured pointer
        // stays valid because kLooks has static storage.
        const Look* at = &look;
        elements.push_back(
            {std::make_shared<const engine::Template>(
                 std::string("BalloonPop/") + look.tag,
                 [at](engine::Transform* parent) { return CanvasEffect(at->tag, parent, PopSettings(*at)); }),
             look.tag, true});
    }
    return elements;
}

engine::GameObject* BalloonPopEffects::Shower(const std::string& name, engine::Transform* parent, const char* emoji,
                                              bool confetti) {
    engine::ParticleSettings s;
    s.duration = 2.5;
    s.looping = false;
    s.playOnAwake = false;
    // Reckoned as plain acceleration, the slowest and shortest-lived piece falls about 80 * 2.5 +
    // 60 * 2.5 * 2.5 / 2 = 387 units, and the fastest and longest-lived about 927.
    s.startLifetime = FloatRange(2.5f, 3.5f);
    s.startSpeed = FloatRange(80.0f, 160.0f);
    s.startSize = confetti ? FloatRange(18.0f, 30.0f) : FloatRange(40.0f, 64.0f);
    s.startRotation = FloatRange(0.0f, 360.0f);
    s.angularVelocity = FloatRange(-90.0f, 90.0f);
    s.gravity = {0.0f, -60.0f};
    // Over the 2.5 seconds this makes about 100 small pieces of confetti or 30 larger emoji.
    s.rateOverTime = confetti ? 40.0f : 12.0f;
    s.shape.kind = engine::EmitterShapeKind::Box;
    s.shape.boxSize = {1280.0f, 10.0f};
    s.shape.rotation = 180.0f;  // falling from the top edge
    s.colorOverLifetime =
        engine::ColorGradient{{0.0f, Color::White()}, {0.8f, Color::White()}, {1.0f, Color(1, 1, 1, 0)}};
    // The flag decides the look, not the emoji: with confetti set the emoji is ignored.
    s.sprite =
        confetti ? SpriteOf("", {1.0f, 0.75f, 0.3f, 1}, "BalloonPop/confetti") : SpriteOf(emoji, Color::White(), "");
    engine::GameObject* shower = CanvasEffect(name, parent, s);
    auto* rect = engine::RectTransform::Of(shower);
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetAnchoredPosition({0, 20});
    // CanvasEffect returns the object switched on, so it is turned off again once it has been
    // placed.
    shower->SetActive(false);
    return shower;
}
