/*
 * Builds particle effects as inactive objects in a canvas, ready to be copied or switched on by a
 * caller. Templates turns the kLooks table into one short burst per entry, and Confetti sets up a
 * longer falling shower. Both fill a ParticleSettings and hand it to CanvasEffect, which creates
 * the object and its components; nothing here starts playing by itself.
 */
#include "arrangement_games/juicer/JuicerEffects.h"

#include <array>

#include "engine/art/ArtKit.h"
#include "engine/art/ShapeStyle.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "ui/particles/CanvasParticles.h"

namespace {

using engine::Color;
using engine::FloatRange;

struct Look {
    const char* name;
    const char* emoji;
    int burst;
};
// Templates keeps this order, and the controller's draw without stars skips index 0, so Stars has
// to stay first.
constexpr std::array<Look, 4> kLooks{{
    {"Stars", "\xE2\xAD\x90", 8},
    {"Hearts", "\xF0\x9F\x92\x96", 6},
    {"Sparkles", "\xE2\x9C\xA8", 7},
    {"Drops", "\xF0\x9F\x92\xA7", 8},
}};

engine::GameObject* CanvasEffect(const std::string& name, engine::Transform* parent,
                                 engine::ParticleSettings settings) {
    engine::GameObject* root = engine::RectTransform::CreateObject(name, parent);
    // Switched off before the particle system is added: the settings ask for playOnAwake, and a
    // template must stay still until it or a copy is activated.
    root->SetActive(false);
    root->AddComponent<engine::ParticleSystem>()->settings = std::move(settings);
    root->AddComponent<CanvasParticles>();
    return root;
}

}  // namespace

std::vector<engine::GameObject*> JuicerEffects::Templates(engine::Transform* parent) {
    std::vector<engine::GameObject*> templates;
    for (const Look& look : kLooks) {
        engine::ParticleSettings s;
        s.duration = 0.8;
        s.looping = false;
        s.playOnAwake = true;
        s.startLifetime = FloatRange(0.5f, 0.8f);
        s.startSpeed = FloatRange(30.0f, 60.0f);
        s.startSize = FloatRange(12.0f, 20.0f);
        s.startRotation = FloatRange(-30.0f, 30.0f);
        // No steady stream: the whole burst leaves at time zero, so with lifetimes up to 0.8
        // seconds the last particle is gone 0.8 seconds after the start.
        s.rateOverTime = 0;
        s.bursts = {{.time = 0.0, .count = look.burst}};
        s.shape.kind = engine::EmitterShapeKind::Circle;
        s.shape.radius = 4.0f;
        s.colorOverLifetime =
            engine::ColorGradient{{0.0f, Color::White()}, {0.7f, Color::White()}, {1.0f, Color(1, 1, 1, 0)}};
        s.sprite = engine::ArtKit::Current().Emoji(look.emoji, 64);
        templates.push_back(CanvasEffect(std::string("Effect") + look.name, parent, s));
    }
    return templates;
}

engine::GameObject* JuicerEffects::Confetti(engine::Transform* parent, float width) {
    engine::ParticleSettings s;
    s.duration = 3.0;
    s.looping = false;
    s.playOnAwake = true;
    s.startLifetime = FloatRange(2.5f, 3.5f);
    s.startSpeed = FloatRange(80.0f, 160.0f);
    s.startSize = FloatRange(18.0f, 30.0f);
    s.startRotation = FloatRange(0.0f, 360.0f);
    s.angularVelocity = FloatRange(-90.0f, 90.0f);
    s.gravity = {0.0f, -60.0f};
    // 45 particles a second for 3 seconds make about 135, and the last ones can live 3.5 seconds
    // more, so the shower clears after about 6.5 seconds.
    s.rateOverTime = 45.0f;
    s.shape.kind = engine::EmitterShapeKind::Box;
    s.shape.boxSize = {width, 10.0f};
    s.shape.rotation = 180.0f;  // falling from the top edge
    s.colorOverLifetime =
        engine::ColorGradient{{0.0f, Color::White()}, {0.8f, Color::White()}, {1.0f, Color(1, 1, 1, 0)}};
    s.sprite = engine::ArtKit::Current().Emoji("\xF0\x9F\x8E\x8A", 48);
    engine::GameObject* shower = CanvasEffect("Confetti", parent, s);
    auto* rect = engine::RectTransform::Of(shower);
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetAnchoredPosition({0, 20});
    return shower;
}
