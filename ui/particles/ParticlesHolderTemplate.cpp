/*
 * Turns a constant table of looks into particle templates, one per tag. Effect and CanvasEffect
 * look a tag up and return a template that holds a pointer to its table row; objects are made only
 * when that template is instantiated. The build functions then create one particle system per
 * layer, with SettingsOf copying the row's numbers and SpriteOf drawing the layer's picture. Build
 * hangs a controller on a new root and gives it a template for each row, in table order.
 */
#include "ui/particles/ParticlesHolderTemplate.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "ui/particles/CanvasParticles.h"
#include "ui/particles/ParticleController.h"

namespace {

using engine::Color;
using engine::EmitterShapeKind;
using engine::FloatRange;
using engine::Vector2;

// The order is tied to kShapeOf, which SpriteOf indexes with the enum's value, so a new kind needs
// its entry at the same position there.
enum class SpriteKind { Star, Circle, Confetti, Emoji };

// One colour (or emoji) of an effect: each layer is its own particle system, so one effect can mix them.
struct Layer {
    SpriteKind kind = SpriteKind::Circle;
    Color color = Color::White();
    // Read only for the Emoji kind, which in turn ignores the colour: the music notes name kWhite
    // just to reach this field.
    const char* emoji = "";
};

struct Look {
    const char* tag;
    std::array<Layer, 4> layers;
    // Slots past this count hold default layers that are not built. It must stay within the
    // array's 4, since SettingsOf indexes without a check.
    int layerCount;
    // Emission time, to which the lifetime adds: a fountain emits for 1.2 s and its last particles
    // live up to 1.8 s, so it needs about 3 s to finish.
    double duration;
    int burst;   // particles per layer at the start
    float rate;  // particles per layer per second while the effect runs
    FloatRange lifetime;
    FloatRange speed;  // local units: the controller scales the effect
    FloatRange size;
    FloatRange spin;  // degrees per second
    float gravity;    // world units per second squared, downward
    EmitterShapeKind shape;
    float angle;
    // Minus 25 leans the left fountain to the right, 25 leans the right one to the left, and 180
    // sends the celebration confetti down.
    float rotation;  // of the emitting direction, degrees counter-clockwise from up
    float radius;
    Vector2 box;
};

constexpr Color kGold{1.00f, 0.84f, 0.25f};
constexpr Color kWhite{1.00f, 1.00f, 0.92f};
constexpr Color kPink{1.00f, 0.42f, 0.66f};
constexpr Color kSky{0.33f, 0.74f, 1.00f};
constexpr Color kLime{0.55f, 0.89f, 0.33f};
constexpr Color kOrange{1.00f, 0.58f, 0.20f};
constexpr Color kViolet{0.66f, 0.45f, 1.00f};

// clang-format off
constexpr Look kLooks[] = {
    {ParticleController::ON_DRAG, {{{SpriteKind::Star, kGold}, {SpriteKind::Star, kWhite}}}, 2,
     0.4, 6, 0.0f, {0.25f, 0.4f}, {0.5f, 1.5f}, {0.10f, 0.22f}, {-180.0f, 180.0f}, 0.0f,
     EmitterShapeKind::Circle, 0.0f, 0.0f, 0.05f, {0, 0}},
    {ParticleController::POP, {{{SpriteKind::Circle, kSky}, {SpriteKind::Circle, kWhite}}}, 2,
     0.3, 7, 0.0f, {0.2f, 0.3f}, {1.5f, 2.5f}, {0.06f, 0.14f}, {0.0f}, 0.0f,
     EmitterShapeKind::Circle, 0.0f, 0.0f, 0.02f, {0, 0}},
    {ParticleController::MUSIC_NOTES,
     {{{SpriteKind::Emoji, kWhite, "\U0001F3B5"}, {SpriteKind::Emoji, kWhite, "\U0001F3B6"}}}, 2,
     0.4, 2, 0.0f, {0.45f, 0.5f}, {0.8f, 1.2f}, {0.30f, 0.40f}, {-40.0f, 40.0f}, 0.0f,
     EmitterShapeKind::Cone, 30.0f, 0.0f, 0.2f, {0, 0}},
    {ParticleController::ON_MATCH_SUCCESS,
     {{{SpriteKind::Star, kGold}, {SpriteKind::Star, kPink}, {SpriteKind::Star, kSky}, {SpriteKind::Circle, kLime}}}, 4,
     0.6, 7, 0.0f, {0.45f, 0.8f}, {2.0f, 4.0f}, {0.12f, 0.24f}, {-270.0f, 270.0f}, 3.0f,
     EmitterShapeKind::Circle, 0.0f, 0.0f, 0.05f, {0, 0}},
    {ParticleController::LEFT_FOUNTAIN,
     {{{SpriteKind::Confetti, kPink}, {SpriteKind::Confetti, kSky}, {SpriteKind::Confetti, kGold}, {SpriteKind::Star, kLime}}}, 4,
     1.2, 4, 14.0f, {1.3f, 1.8f}, {1.4f, 1.9f}, {0.03f, 0.06f}, {180.0f, 540.0f}, 6.0f,
     EmitterShapeKind::Cone, 12.0f, -25.0f, 0.05f, {0, 0}},
    {ParticleController::RIGHT_FOUNTAIN,
     {{{SpriteKind::Confetti, kOrange}, {SpriteKind::Confetti, kViolet}, {SpriteKind::Confetti, kLime}, {SpriteKind::Star, kGold}}}, 4,
     1.2, 4, 14.0f, {1.3f, 1.8f}, {1.4f, 1.9f}, {0.03f, 0.06f}, {180.0f, 540.0f}, 6.0f,
     EmitterShapeKind::Cone, 12.0f, 25.0f, 0.05f, {0, 0}},
    {ParticleController::ON_CELEBRATION,
     {{{SpriteKind::Confetti, kPink}, {SpriteKind::Confetti, kSky}, {SpriteKind::Confetti, kGold}, {SpriteKind::Star, kViolet}}}, 4,
     1.0, 6, 30.0f, {1.6f, 2.0f}, {0.05f, 0.25f}, {0.04f, 0.07f}, {90.0f, 360.0f}, 2.5f,
     EmitterShapeKind::Box, 20.0f, 180.0f, 0.0f, {2.8f, 0.05f}},
};
// clang-format on

// By SpriteKind (an emoji has no shape).
constexpr engine::ShapeKind kShapeOf[] = {engine::ShapeKind::Star, engine::ShapeKind::Circle,
                                          engine::ShapeKind::RoundedRectangle, engine::ShapeKind::Circle};

engine::SpritePtr SpriteOf(const Layer& layer, const std::string& name) {
    auto& art = engine::ArtKit::Current();
    if (layer.kind == SpriteKind::Emoji) return art.Emoji(layer.emoji, 64);
    engine::ShapeStyle style;
    style.width = style.height = 32;
    style.fill = layer.color;
    style.kind = kShapeOf[static_cast<std::size_t>(layer.kind)];
    if (layer.kind == SpriteKind::Confetti) {
        style.height = 16;  // a paper strip
        style.cornerRadius = 3;
    }
    return art.Shape(style, name);
}

engine::ParticleSettings SettingsOf(const Look& look, int index) {
    const Layer& layer = look.layers[static_cast<std::size_t>(index)];
    engine::ParticleSettings s;
    s.duration = look.duration;
    s.looping = false;
    // The controller wakes the effect in steps and then plays it.
    s.playOnAwake = false;
    s.startLifetime = look.lifetime;
    s.startSpeed = look.speed;
    s.startSize = look.size;
    s.startRotation = FloatRange(0.0f, 360.0f);
    s.angularVelocity = look.spin;
    // The table keeps gravity positive for down while y points up: 3.0 for blast_small becomes {0,
    // -3}.
    s.gravity = {0.0f, -look.gravity};
    // Counted per layer: in a fountain 14 per second over 1.2 s gives about 17, with the burst of
    // 4 about 21, so its four layers make roughly 83 particles.
    s.rateOverTime = look.rate;
    if (look.burst > 0) s.bursts = {{.time = 0.0, .count = look.burst}};
    s.shape.kind = look.shape;
    s.shape.angle = look.angle;
    s.shape.rotation = look.rotation;
    s.shape.radius = look.radius;
    s.shape.boxSize = look.box;
    // White leaves the sprite's own colours as they are and only the alpha changes: a particle
    // living 2 s stays opaque for 1.4 s and fades out over the last 0.6 s.
    s.colorOverLifetime =
        engine::ColorGradient{{0.0f, Color::White()}, {0.7f, Color::White()}, {1.0f, Color(1, 1, 1, 0)}};
    s.sprite = SpriteOf(layer, std::string("Particles/") + look.tag + "/" + std::to_string(index));
    // Above the activity's sprites and camera canvases.
    s.sortingOrder = 100;
    return s;
}

// The first layer sits on the root itself and the others on its children, so removing the root
// removes the whole effect: the two layers of "drag" become "drag" and its child "drag-1".
engine::GameObject* BuildEffect(const Look& look, engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create(look.tag, parent);
    // Kept off until each system has its settings, so none becomes active with default ones.
    root->SetActive(false);
    for (int i = 0; i < look.layerCount; ++i) {
        engine::GameObject* host =
            i == 0 ? root
                   : engine::GameObject::Create(std::string(look.tag) + "-" + std::to_string(i), root->GetTransform());
        host->AddComponent<engine::ParticleSystem>()->settings = SettingsOf(look, i);
    }
    root->SetActive(true);
    return root;
}

// Same layout as BuildEffect, but with canvas objects; each layer also gets a CanvasParticles
// beside its particle system.
engine::GameObject* BuildCanvasEffect(const Look& look, engine::Transform* parent) {
    engine::GameObject* root = engine::RectTransform::CreateObject(look.tag, parent, false);
    for (int i = 0; i < look.layerCount; ++i) {
        engine::GameObject* host = i == 0 ? root
                                          : engine::RectTransform::CreateObject(
                                                std::string(look.tag) + "-" + std::to_string(i), root->GetTransform());
        host->AddComponent<engine::ParticleSystem>()->settings = SettingsOf(look, i);
        host->AddComponent<CanvasParticles>();
    }
    root->SetActive(true);
    return root;
}

// Compares characters, not pointers, so any string with the same text matches; the tag must not be
// null. The result points into the static table, which is why the templates can keep it after the
// call.
const Look* FindLook(std::string_view tag) {
    for (const Look& look : kLooks) {
        if (tag == look.tag) return &look;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<const engine::Template> ParticlesHolderTemplate::Effect(const char* tag) {
    const Look* look = FindLook(tag);
    if (!look) return nullptr;
    return std::make_shared<const engine::Template>(
        std::string("Particles/") + look->tag,
        [look](engine::Transform* parent) { return BuildEffect(*look, parent); });
}

engine::GameObject* ParticlesHolderTemplate::Build(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create(ParticleController::PARTICLE_HOLDER, parent);
    // The controller is added and its list filled while the root is off, so it does not become
    // active with an empty list.
    root->SetActive(false);
    auto* controller = root->AddComponent<ParticleController>();
    for (const Look& look : kLooks) controller->Particles.push_back({Effect(look.tag), look.tag});
    root->SetActive(true);
    return root;
}

std::shared_ptr<const engine::Template> ParticlesHolderTemplate::CanvasEffect(const char* tag) {
    const Look* look = FindLook(tag);
    if (!look) return nullptr;
    return std::make_shared<const engine::Template>(
        std::string("CanvasParticles/") + look->tag,
        [look](engine::Transform* parent) { return BuildCanvasEffect(*look, parent); });
}
