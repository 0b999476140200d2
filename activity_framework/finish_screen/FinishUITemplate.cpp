/*
 * Assembles the finish panel in code: a scaled overlay root carrying FinishUI, a full-screen tap
 * layer with the artwork inside it, and the OK button and sounds attached to the root. FinishUI is
 * added first, because the Build helpers store the parts they make in its fields, and the show
 * later animates them through those fields rather than by object name. The root is activated last,
 * once everything is connected.
 */
#include "activity_framework/finish_screen/FinishUITemplate.h"

#include <memory>
#include <string>

#include "activity_framework/finish_screen/FinishUI.h"
#include "activity_framework/finish_screen/PraiseClips.h"
#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/audio/AudioComponentData.h"
#include "ui/audio/AudioController.h"
#include "ui/particles/CanvasParticles.h"
#include "ui/scene_kit/SceneKit.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

// The sizes and positions below are in units of this 1280 x 720 layout; the canvas scaler adapts
// them to the window.
constexpr Vector2 kReference{1280, 720};
constexpr Color kBackdrop{0.13f, 0.09f, 0.34f, 0.88f};
constexpr Color kRays{0.33f, 0.25f, 0.68f, 1.00f};
constexpr Color kGlow{0.45f, 0.36f, 0.84f, 1.00f};
// This alpha is part of the slot's sprite. The show fades the image's own alpha to 1, so a slot
// ends at 0.28, not opaque.
constexpr Color kSlot{1.00f, 1.00f, 1.00f, 0.28f};
constexpr Color kRibbon{0.96f, 0.33f, 0.56f, 1.00f};
constexpr Color kRibbonTail{0.78f, 0.20f, 0.42f, 1.00f};
constexpr Color kRibbonEdge{1.00f, 0.95f, 0.98f, 1.00f};
constexpr Color kWordRim{0.50f, 0.08f, 0.28f, 1.00f};
constexpr Color kOk{0.24f, 0.72f, 0.38f, 1.00f};

constexpr Vector2 kBannerPlace{0, 205};
constexpr Vector2 kBannerSize{640, 140};
constexpr Vector2 kTailSize{150, 104};
// A tail reaches 262 + 75 = 337 from the centre and the ribbon 320, so 17 units stick out at each
// side. With the tails' centre at y = -28, they also show 10 units below the ribbon.
constexpr float kTailX = 262;
constexpr int kWordSize = 64;
constexpr float kRaysSize = 660;
constexpr int kGlowSize = 400;

// The stars of a row, the middle one bigger and higher.
struct StarPlace {
    Vector2 position;
    int size;
};
// Listed left to right, the order in which they pop up. Boxes of 190 and 235 need 95 + 117.5 =
// 212.5 between centres, so a spacing of 225 leaves a 12.5 gap. A show uses at most
// FinishUI::kMaxStars of them, so a longer row would leave slots that never fill.
constexpr StarPlace kStars[] = {{{-225, -35}, 190}, {{0, -5}, 235}, {{225, -35}, 190}};

constexpr Vector2 kOkPlace{0, -255};
constexpr Vector2 kOkSize{220, 92};

// Corner pictures, anchored to the screen's corners so every shape of window keeps them in view.
struct CornerDecor {
    const char* name;
    const char* emoji;
    int size;
    Vector2 anchor;
    Vector2 position;
};
// Positions are offsets from the anchor and so point inwards: BalloonLeft sits 115 right of and
// 125 below the top left corner. The two sparkles are anchored to the centre instead, so they keep
// their distance to the stars and banner.
constexpr CornerDecor kCorners[] = {
    {"BalloonLeft", "\xF0\x9F\x8E\x88", 170, {0, 1}, {115, -125}},
    {"BalloonRight", "\xF0\x9F\x8E\x88", 150, {1, 1}, {-110, -120}},
    {"PopperLeft", "\xF0\x9F\x8E\x89", 150, {0, 0}, {115, 115}},
    {"PopperRight", "\xF0\x9F\x8E\x8A", 150, {1, 0}, {-115, 115}},
    {"SparkleLeft", "\xE2\x9C\xA8", 80, {0.5f, 0.5f}, {-300, 290}},
    {"SparkleRight", "\xE2\x9C\xA8", 70, {0.5f, 0.5f}, {300, 130}},
};

constexpr const char* kStar = "\xE2\xAD\x90";

// One colour of the falling confetti; each is a particle system of its own.
struct ConfettiLayer {
    Color color;
    engine::ShapeKind kind;
};
// Order matters: the first entry becomes the panel's Effect, which each show restarts; the others
// just keep falling.
constexpr ConfettiLayer kConfetti[] = {
    {{1.00f, 0.42f, 0.66f, 1}, engine::ShapeKind::RoundedRectangle},
    {{0.33f, 0.74f, 1.00f, 1}, engine::ShapeKind::RoundedRectangle},
    {{1.00f, 0.84f, 0.25f, 1}, engine::ShapeKind::RoundedRectangle},
    {{0.55f, 0.89f, 0.33f, 1}, engine::ShapeKind::RoundedRectangle},
    {{0.70f, 0.50f, 1.00f, 1}, engine::ShapeKind::Star},
};

// Being listed in DecorImages is what makes a picture start transparent and fade in with the show.
// Raycasts are off so that a tap on it still reaches the full-screen button behind.
engine::Image* Decor(engine::Image* image, FinishUI* panel) {
    image->SetRaycastTarget(false);
    panel->DecorImages.push_back(image);
    return image;
}

engine::SpritePtr StarShape(const std::string& name, int size, Color fill) {
    engine::ShapeStyle style;
    style.kind = engine::ShapeKind::Star;
    style.width = style.height = size;
    style.fill = fill;
    style.innerRatio = 0.5f;
    return engine::ArtKit::Current().Shape(style, name);
}

// The rays are one star with 18 points. Its inner radius is 330 × 0.62, about 205, and the glow's
// radius is 200, so the disc nearly fills the core and leaves the points visible. The disc is made
// second to lie on top.
void BuildRays(engine::Transform* parent, FinishUI* panel) {
    engine::ShapeStyle style;
    style.kind = engine::ShapeKind::Star;
    style.width = style.height = static_cast<int>(kRaysSize);
    style.fill = kRays;
    style.points = 18;
    style.innerRatio = 0.62f;
    auto sprite = engine::ArtKit::Current().Shape(style, "FinishUI/Rays");
    Decor(SceneKit::Picture("Rays", parent, sprite, {0.5f, 0.5f}, {0, -15}), panel);
    engine::ShapeStyle glow;
    glow.kind = engine::ShapeKind::Circle;
    glow.width = glow.height = kGlowSize;
    glow.fill = kGlow;
    auto disc = engine::ArtKit::Current().Shape(glow, "FinishUI/Glow");
    Decor(SceneKit::Picture("Glow", parent, disc, {0.5f, 0.5f}, {0, -15}), panel);
}

void BuildBanner(engine::Transform* parent, FinishUI* panel) {
    engine::GameObject* banner = SceneKit::Object("FinishBanner", parent, {0.5f, 0.5f}, kBannerPlace, kBannerSize);
    // One group over tails, ribbon and word lets the show fade the banner as a whole.
    panel->FinishBanner = banner->AddComponent<engine::CanvasGroup>();
    // Made before the ribbon, so that it covers their inner ends.
    for (float side : {-1.0f, 1.0f}) {
        auto* tail = SceneKit::Panel(side < 0 ? "TailLeft" : "TailRight", banner->GetTransform(), {side * kTailX, -28},
                                     kTailSize, kRibbonTail, 22, "FinishUI/RibbonTail");
        tail->SetRaycastTarget(false);
    }
    engine::ShapeStyle ribbon;
    ribbon.width = static_cast<int>(kBannerSize.x);
    ribbon.height = static_cast<int>(kBannerSize.y);
    ribbon.fill = kRibbon;
    ribbon.outline = kRibbonEdge;
    ribbon.outlineWidth = 7;
    ribbon.cornerRadius = 46;
    auto* body = SceneKit::Object("Ribbon", banner->GetTransform(), {0.5f, 0.5f}, {0, 0}, kBannerSize);
    auto* image = body->AddComponent<engine::Image>();
    image->SetSprite(engine::ArtKit::Current().Shape(ribbon, "FinishUI/Ribbon"));
    image->SetRaycastTarget(false);
    SceneKit::LabelStyle word{kWordSize};
    word.outline = kWordRim;
    word.outlineWidth = 4;
    // The text only fills the place until a show sets its own word. The longest,
    // "Congratulations!", is the one to check when changing the font size or the ribbon.
    panel->BannerText = SceneKit::StretchedLabel("PraiseWord", body->GetTransform(), "Awesome!", word);
}

void BuildStars(engine::Transform* parent, FinishUI* panel) {
    auto& art = engine::ArtKit::Current();
    // All slots are made before the first star, so a star is never covered by a neighbour's slot.
    for (std::size_t i = 0; i < std::size(kStars); ++i) {
        const StarPlace& place = kStars[i];
        const std::string index = std::to_string(i + 1);
        // The empty place shows how many stars a round can give.
        auto slot =
            art.Picture("star", place.size, engine::PictureForm::Silhouette(kSlot), "FinishUI/StarSlot" + index);
        // A drawn star of the same size and colour steps in when the art kit has no picture, so
        // the place is marked either way.
        if (!slot) slot = StarShape("FinishUI/StarSlotShape" + index, place.size, kSlot);
        Decor(SceneKit::Picture("StarSlot" + index, parent, slot, {0.5f, 0.5f}, place.position), panel);
    }
    for (std::size_t i = 0; i < std::size(kStars); ++i) {
        const StarPlace& place = kStars[i];
        auto* star = SceneKit::Picture("Star" + std::to_string(i + 1), parent, art.Emoji(kStar, place.size),
                                       {0.5f, 0.5f}, place.position);
        star->SetRaycastTarget(false);
        // Stars go to StarImages instead of through Decor, because they appear one at a time and
        // only as many as were earned: a count of 2 fills the left and middle slots.
        panel->StarImages.push_back(star);
    }
}

// Settings for one colour. The steady rate alone keeps about 16 × 4 = 64 pieces alive per layer,
// or 320 over five layers, so a change to rate or lifetime counts five times.
engine::ParticleSettings ConfettiSettings(const ConfettiLayer& layer, std::size_t index) {
    engine::ParticleSettings s;
    s.duration = 2.0;
    s.looping = true;
    s.playOnAwake = false;
    s.startLifetime = {3.5f, 4.5f};
    s.startSpeed = {110.0f, 260.0f};
    s.startSize = {16.0f, 28.0f};
    s.startRotation = {0.0f, 360.0f};
    s.angularVelocity = {90.0f, 360.0f};
    // Over the shortest life, 3.5 s, gravity alone adds 0.5 × 200 × 3.5² = 1225 units of fall,
    // more than the 720 of the layout's height.
    s.gravity = {0.0f, -200.0f};
    s.rateOverTime = 16.0f;
    s.bursts = {{.time = 0.0, .count = 10}};
    s.shape.kind = engine::EmitterShapeKind::Box;
    // Wider than the 1280 layout, so the confetti also reaches the sides of somewhat wider
    // windows.
    s.shape.boxSize = {1500.0f, 10.0f};
    s.shape.rotation = 180.0f;
    s.shape.angle = 18.0f;
    // White keeps the sprite's own colour. The fade takes the last fifth of a life: a piece living
    // 4 s starts to vanish at 3.2 s.
    s.colorOverLifetime =
        engine::ColorGradient{{0.0f, Color::White()}, {0.8f, Color::White()}, {1.0f, Color(1, 1, 1, 0)}};
    engine::ShapeStyle style;
    style.kind = layer.kind;
    style.width = 32;
    // Stars need a square; the other pieces are strips half as high as they are wide.
    style.height = layer.kind == engine::ShapeKind::Star ? 32 : 16;
    style.cornerRadius = 3;
    style.fill = layer.color;
    s.sprite = engine::ArtKit::Current().Shape(style, "FinishUI/Confetti" + std::to_string(index));
    return s;
}

void BuildConfetti(engine::Transform* parent, FinishUI* panel) {
    // Anchored to the middle of the top edge and 30 units above it, so pieces enter from outside
    // the view.
    engine::GameObject* root = SceneKit::Object("Confetti", parent, {0.5f, 1.0f}, {0, 30}, {0, 0});
    for (std::size_t i = 0; i < std::size(kConfetti); ++i) {
        engine::GameObject* host =
            SceneKit::Object("Confetti" + std::to_string(i), root->GetTransform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
        auto* system = host->AddComponent<engine::ParticleSystem>();
        system->settings = ConfettiSettings(kConfetti[i], i);
        host->AddComponent<CanvasParticles>();
        // The first layer is the sparkle the panel restarts and stops (never what lies below it); the other
        // layers are its siblings, falling while the panel is up.
        if (i == 0) {
            panel->Effect = system;
        } else {
            // ConfettiSettings switches this off for each layer, so it can only be turned on after
            // the settings are assigned.
            system->settings.playOnAwake = true;
        }
    }
    panel->_confettiParticle = root;
}

// PlayVoice asks for sounds by these same tags. A tag added to kPraiseTags gets its record here by
// itself, but PraiseClips must have a clip for it.
void BuildSounds(engine::GameObject* root, FinishUI* panel) {
    auto data = std::make_shared<AudioComponentData>();
    auto add = [&](const char* tag) {
        AudioComponent record;
        record.CustomTriggerTag = tag;
        record.PlayOnAwake = false;
        record.DoLoop = false;
        record.ClipToPlay = PraiseClips::ForTag(tag);
        data->audioFiles.push_back(std::move(record));
    };
    add(FinishUI::kFanfareTag);
    for (const char* tag : FinishUI::kPraiseTags) add(tag);
    auto* audio = root->AddComponent<AudioController>();
    audio->audioData = std::move(data);
    panel->aud = audio;
}

}  // namespace

engine::GameObject* FinishUITemplate::Build(engine::Transform* parent) {
    engine::GameObject* root = SceneKit::OverlayRoot("FinishUI", parent, kBackdrop);
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(kReference);
    // Halfway between following the width and following the height, so neither alone sets the
    // scale.
    scaler->SetMatchWidthOrHeight(0.5f);
    auto* panel = root->AddComponent<FinishUI>();
    // Hidden until a show.
    panel->isActiveOnStart = false;

    engine::GameObject* body = SceneKit::InactiveRoot("Panel", root->GetTransform());
    // The body stays on; FinishUI shows and hides the root, its own object.
    body->SetActive(true);
    // A clear picture over the screen takes the tap that closes a panel waiting for input.
    body->AddComponent<engine::Image>()->SetColor(Color::Clear());
    panel->PanelCanvasGroup = body->AddComponent<engine::CanvasGroup>();
    // PanelButton() looks for this on the object that holds PanelCanvasGroup, so the two must stay
    // together. Without a transition, no press tint appears on the clear picture.
    body->AddComponent<engine::Button>()->SetTransition(engine::Selectable::Transition::None);
    engine::Transform* content = body->GetTransform();

    // Creation order is drawing order: rays at the back, confetti falling in front of the stars
    // and banner.
    BuildRays(content, panel);
    for (const CornerDecor& corner : kCorners) {
        auto& art = engine::ArtKit::Current();
        Decor(SceneKit::Picture(corner.name, content, art.Emoji(corner.emoji, corner.size), corner.anchor,
                                corner.position),
              panel);
    }
    BuildStars(content, panel);
    BuildBanner(content, panel);
    BuildConfetti(content, panel);

    // A child of the root and made after the body, so it lies above the tap layer and receives its
    // own taps.
    const SceneKit::ButtonStyle okStyle{kOkSize, kOk, 30, {40}};
    engine::Button* ok =
        SceneKit::TextButton("OkButton", root->GetTransform(), "OK", kOkPlace, okStyle, "FinishUI/OkButton");
    // OkGroup() expects this on the button's own object. Through it the button stays transparent
    // in a timed show and fades in when the show waits for input.
    ok->GetGameObject()->AddComponent<engine::CanvasGroup>();
    panel->OkButton = ok;

    BuildSounds(root, panel);
    // FinishUI's Awake reads the banner's position and resets the parts, so the fields have to be
    // filled before this.
    root->SetActive(true);
    return root;
}
