/*
 * Builds the main menu's scenery in code: a backdrop of sky, stars, clouds, hills and ground, then
 * the toys with their sounds, effects and tap actions. BuildBackdrop runs first, because BuildToys
 * attaches the scroll parallax to the backdrop and hill layers it returns. The edition picks the
 * one animation controller that is created. WireToy fills that controller's references for each
 * toy and hands back the action its button runs.
 */
#include "main_menu/scenery/MainMenuScenery.h"

#include <functional>
#include <span>
#include <string>

#include "engine/art/ArtKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "main_menu/MainMenuTable.h"
#include "main_menu/scenery/HopscapeMainmenuAnimationController.h"
#include "main_menu/scenery/MainMenuSceneryData.h"
#include "main_menu/scenery/MossyPipParallaxAnimationController.h"
#include "main_menu/scenery/ParallexControllerByScroll.h"
#include "main_menu/scenery/SkyPainter.h"
#include "ui/audio/AudioComponentData.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/InstrumentSounds.h"
#include "ui/particles/CanvasParticles.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scenery/TweenRotation.h"
#include "ui/transitions/TweenHop.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;
using namespace MainMenuSceneryData;

using Clip = std::shared_ptr<const engine::AudioClip>;

// Width and height are both size, so size is the diameter; Hills relies on that when it halves it.
engine::ShapeStyle Round(int size, Color fill) {
    engine::ShapeStyle style;
    style.kind = engine::ShapeKind::Circle;
    style.width = style.height = size;
    style.fill = fill;
    return style;
}

// A layer stretched across the screen's width and beyond it, so the scroll never shows its ends.
engine::GameObject* Layer(const std::string& name, engine::Transform* parent, float height) {
    engine::GameObject* layer = RectTransform::CreateObject(name, parent);
    auto* rect = RectTransform::Of(layer);
    rect->SetAnchors({0, 0}, {1, 0});
    rect->SetPivot({0.5f, 0});
    // The anchors span the parent's width, so 800 is added to that width: with the pivot in the
    // middle, 400 units hang over at each side. The pivot's y of 0 makes the layer rise from the
    // bottom edge.
    rect->SetSizeDelta({800, height});
    rect->SetAnchoredPosition({0, 0});
    return layer;
}

// A row of round hills showing `shown` units of their tops.
void Hills(engine::Transform* layer, int count, int size, float shown, Color colour) {
    auto sprite = engine::ArtKit::Current().Shape(Round(size, colour));
    // The loop includes count itself, so a hill stands at both ends: a count of 6 gives seven
    // hills, at 0, 1/6 and so on up to 1.
    for (int i = 0; i <= count; ++i) {
        const float along = float(i) / float(count);
        // The offset places the hill's centre: size 420 with 230 shown gives 230 - 210 = 20, so
        // the top reaches 230 above the layer's bottom.
        engine::Image* hill = SceneKit::Picture("Hill", layer, sprite, {along, 0}, {0, shown - float(size) / 2});
        hill->SetRaycastTarget(false);
    }
}

// With a zero size delta the anchors alone set the size: {0, 0} to {1, 0.45} covers the lower 45
// percent of the parent, whatever its size. Raycasts are off, so the image does not catch taps.
engine::Image* Stretched(const std::string& name, engine::Transform* parent, Vector2 min, Vector2 max, Color colour) {
    engine::GameObject* object = RectTransform::CreateObject(name, parent);
    auto* rect = RectTransform::Of(object);
    rect->SetAnchors(min, max);
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(colour);
    image->SetRaycastTarget(false);
    return image;
}

// The system gets its own copy of the settings, so a caller can adjust a local set first, as the
// snow and the fire do. The position is an offset from the parent's centre.
engine::ParticleSystem* Particles(const std::string& name, engine::Transform* parent, Vector2 at,
                                  const engine::ParticleSettings& settings) {
    engine::GameObject* host = SceneKit::Object(name, parent, {0.5f, 0.5f}, at, {0, 0});
    auto* system = host->AddComponent<engine::ParticleSystem>();
    system->settings = settings;
    host->AddComponent<CanvasParticles>();
    return system;
}

engine::ParticleSettings Effect(engine::SpritePtr sprite, engine::FloatRange size, engine::FloatRange speed,
                                engine::FloatRange life, float rate, float angle) {
    engine::ParticleSettings s;
    // Off, so that building the scene does not set the effect going by itself.
    s.playOnAwake = false;
    s.looping = true;
    s.duration = 1.0;
    s.sprite = std::move(sprite);
    s.startSize = size;
    s.startSpeed = speed;
    s.startLifetime = life;
    s.rateOverTime = rate;
    s.shape.kind = engine::EmitterShapeKind::Cone;
    s.shape.angle = angle;
    // Particles stay opaque for 70 percent of their life and then fade out: one that lives 2 s
    // starts to fade at 1.4 s.
    s.colorOverLifetime =
        engine::ColorGradient{{0.0f, Color::White()}, {0.7f, Color::White()}, {1.0f, Color(1, 1, 1, 0)}};
    return s;
}

engine::ParticleSettings Firework(Color colour) {
    engine::ShapeStyle star;
    star.kind = engine::ShapeKind::Star;
    star.width = star.height = 24;
    star.fill = colour;
    engine::ParticleSettings s =
        Effect(engine::ArtKit::Current().Shape(star), {10, 20}, {140, 300}, {0.8f, 1.3f}, 0, 180);
    // Turns Effect's looping stream into a single burst: its rate of 0 emits nothing over time,
    // and the 45 stars all come at time 0. The cone gives way to a small circle, and gravity pulls
    // the stars down as they fly.
    s.looping = false;
    s.bursts = {{.time = 0.0, .count = 45}};
    s.gravity = {0, -160};
    s.shape.kind = engine::EmitterShapeKind::Circle;
    s.shape.radius = 6;
    return s;
}

// One of merrowin and mossyPip is set, and common points to that same controller, so shared parts
// are wired without asking for the edition. The edition's own cases in WireToy use their pointer
// untested, so each edition's table may name only toys its controller has.
struct Toys {
    MainmenuToyController* common = nullptr;
    HopscapeMainmenuAnimationController* merrowin = nullptr;
    MossyPipParallaxAnimationController* mossyPip = nullptr;
};

// Each call adds a separate source to the toy, so one toy's clip does not take the place of
// another's. It stays quiet until something plays it.
engine::AudioSource* Voice(engine::GameObject* toy, Clip clip) {
    auto* source = toy->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(std::move(clip));
    return source;
}

// Swings about the z axis from +degrees to -degrees, so 8 covers 16 degrees in all. Passing false
// for on leaves the tween waiting for a tap, as for the horse and the star.
TweenRotation* Rocking(engine::GameObject* toy, float degrees, double seconds, TweenRotation::Style style, bool on) {
    auto* tween = toy->AddComponent<TweenRotation>();
    tween->from = {0, 0, degrees};
    tween->to = {0, 0, -degrees};
    tween->duration = seconds;
    tween->style = style;
    tween->SetEnabled(on);
    return tween;
}

// Each toy stands at the middle of its pen, a point in the row, so its moves and effects are offsets from it.
std::function<void()> WireToy(const ToyPlace& place, engine::GameObject* toy, engine::Transform* parent,
                              const Toys& toys) {
    auto& art = engine::ArtKit::Current();
    MainmenuToyController* common = toys.common;
    auto* merrowin = toys.merrowin;
    auto* mossyPip = toys.mossyPip;
    const Vector2 at{0, 0};
    switch (place.toy) {
        case Toy::Bomb: {
            common->Bomb = toy;
            common->bombAnimator = Rocking(toy, 8, 0.5, TweenRotation::Style::PingPong, true);
            common->BombSparkEffect =
                Particles("BombSparks", parent, at + Vector2{28, 50},
                          Effect(art.Emoji("\xE2\x9C\xA8", 32), {10, 20}, {40, 120}, {0.3f, 0.6f}, 30, 60));
            // The captured pointer is a bare one: it relies on the controller living on the host
            // object, which is an ancestor of this toy and its button.
            return [common] { common->OnclickBomb(); };
        }
        case Toy::Snowman: {
            common->SnowMan = toy;
            engine::ParticleSettings snow =
                Effect(art.Emoji("\xE2\x9D\x84\xEF\xB8\x8F", 32), {10, 20}, {30, 60}, {2.0f, 3.0f}, 12, 10);
            // The cone becomes a strip 220 wide and 4 high, placed 170 units above the snowman;
            // the half turn points it downwards, so the flakes fall over him.
            snow.shape.kind = engine::EmitterShapeKind::Box;
            snow.shape.boxSize = {220, 4};
            snow.shape.rotation = 180;
            common->Snow = Particles("Snow", parent, at + Vector2{0, 170}, snow);
            // Only the Mossy Pip snowman gets a voice and a tap action. For the other one the null
            // result makes BuildToys switch off its raycasts, and startSnowMan sets it going.
            if (mossyPip) {
                mossyPip->SnowManAudio = Voice(toy, InstrumentSounds::Chime("MenuSnowman"));
                return [mossyPip] { mossyPip->OnclickPlaySnowManAnimation(); };
            }
            return nullptr;  // the Merrowin snowman spins on its own
        }
        case Toy::Speaker:
            common->MusicalEffects =
                Particles("MusicNotes", parent, at + Vector2{0, 50},
                          Effect(art.Emoji("\xF0\x9F\x8E\xB5", 48), {26, 40}, {50, 90}, {1.4f, 2.0f}, 4, 35));
            return [common] { common->OnClickSpeaker(); };
        case Toy::Horse: {
            merrowin->Horse = toy;
            merrowin->horseAudio =
                Voice(toy, InstrumentSounds::OrTone(InstrumentSounds::Effect("Clap", 0.4), "MenuHorse", 330, 0.3));
            // Made switched off and to run once: PlayHorseAnimation enables it for each tap, and
            // the callback below has the controller switch it off again.
            TweenRotation* rock = Rocking(toy, 15, 0.5, TweenRotation::Style::Once, false);
            merrowin->horseTween = rock;
            // The tween keeps this callback, so it holds a Ref and tests it in case the controller
            // is gone when the rock ends.
            engine::Ref<HopscapeMainmenuAnimationController> ref(merrowin);
            rock->onFinished.Add([ref] {
                if (ref) ref->HorseAnimationFinished();
            });
            return [merrowin] { merrowin->PlayHorseAnimation(); };
        }
        case Toy::Sheep: {
            merrowin->Sheep = toy;
            merrowin->sheepAudio =
                Voice(toy, InstrumentSounds::OrTone(InstrumentSounds::Effect("Shake", 0.5), "MenuSheep", 260, 0.4));
            merrowin->sheepTween = Rocking(toy, 4, 0.8, TweenRotation::Style::PingPong, true);
            // Stands at the pen's centre, where the sheep itself starts, so the last step of
            // SheepWalk brings it back to its own place.
            merrowin->SheepTarget = SceneKit::Object("SheepTarget", parent, {0.5f, 0.5f}, at, {1, 1});
            auto* walk = toy->AddComponent<TweenHop>();
            walk->from = {0, 0, 0};
            // This kSheepWalk is a distance from the scenery data. The controller has a constant
            // of the same name in seconds, which is not visible here without its class name.
            walk->to = {kSheepWalk, 0, 0};
            walk->duration = 1.1;
            walk->style = TweenHop::Style::PingPong;
            // SheepWalk enables the tween for 2.0 + 2.5 = 4.5 s; until then only the gentle
            // rocking runs.
            walk->SetEnabled(false);
            merrowin->sheepAnimator = walk;
            return [merrowin] { merrowin->PlaySheepAudio(); };
        }
        case Toy::Bee:
            merrowin->Bee = toy;
            merrowin->beeAudio = Voice(
                toy, InstrumentSounds::OrTone(InstrumentSounds::Effect("VehicleMoving", 0.8), "MenuBee", 220, 0.6));
            // Replaces the controller's default flight. The negative y puts the far point 60 units
            // below the bee's resting place.
            merrowin->beeFlight = {kBeeFlight, -60, 0};
            return [merrowin] { merrowin->OnClickBee(); };
        case Toy::Star:
            mossyPip->StarObject = toy;
            mossyPip->starAudio =
                Voice(toy, InstrumentSounds::OrTone(InstrumentSounds::Effect("Sparkle", 0.5), "MenuStar", 1320, 0.3));
            // From 180 to -180 is one full turn that ends in the position it began in, so the loop
            // repeats without a visible jump.
            mossyPip->starTween = Rocking(toy, 180, 0.6, TweenRotation::Style::Loop, false);
            return [mossyPip] { mossyPip->OnClickStar(); };
        case Toy::Santa:
            mossyPip->Santa = toy;
            mossyPip->santaAudio =
                Voice(toy, InstrumentSounds::OrTone(InstrumentSounds::Effect("Birthday", 1.0), "MenuSanta", 392, 0.5));
            return [mossyPip] { mossyPip->OnClickSanta(); };
        case Toy::Drum:
            mossyPip->Drum = toy;
            mossyPip->drumAudio =
                Voice(toy, InstrumentSounds::OrTone(InstrumentSounds::Effect("Clap", 0.3), "MenuDrum", 150, 0.25));
            return [mossyPip] { mossyPip->OnClickDrum(); };
        case Toy::Bonfire: {
            engine::ParticleSettings fire =
                Effect(art.Shape(Round(24, Color{1.0f, 0.6f, 0.15f, 1})), {12, 26}, {60, 120}, {0.5f, 0.9f}, 40, 12);
            // Replaces the fade from Effect: a flame starts yellow, is orange-red at 60 percent of
            // its life and ends as a clear dark red.
            fire.colorOverLifetime = engine::ColorGradient{{0.0f, Color{1, 0.9f, 0.4f, 1}},
                                                           {0.6f, Color{1, 0.35f, 0.1f, 0.9f}},
                                                           {1.0f, Color{0.6f, 0.1f, 0.05f, 0}}};
            mossyPip->FireEffect = Particles("Fire", parent, at + Vector2{0, 30}, fire);
            mossyPip->FireEffectAudio = Voice(toy, InstrumentSounds::Whoosh("MenuFire", 1.0));
            return [mossyPip] { mossyPip->OnClickBornFire(); };
        }
    }
    // Reached only by a toy value without a case; BuildToys then leaves that picture without a
    // button.
    return nullptr;
}

}  // namespace

// The parts are created from back to front, sky first and ground last, so the place of a new part
// in this order decides what it covers and what covers it.
MainMenuScenery::Layers MainMenuScenery::BuildBackdrop(engine::Transform* canvas,
                                                       const MainMenuTable::EditionLook& look) {
    auto& art = engine::ArtKit::Current();
    Layers layers;
    engine::GameObject* backdrop = SceneKit::InactiveRoot("Scenery", canvas);
    backdrop->SetActive(true);
    layers.backdrop = backdrop;
    engine::Transform* at = backdrop->GetTransform();
    auto* painter = backdrop->AddComponent<SkyPainter>();
    painter->GradientTop = Stretched("SkyTop", at, {0, 0}, {1, 1}, Color::White());
    painter->GradientBottom = Stretched("SkyHorizon", at, {0, 0}, {1, 0.45f}, Color::White());

    engine::GameObject* stars = SceneKit::InactiveRoot("NightStars", at);
    stars->SetActive(true);
    // One group on the container gives all the stars a common alpha.
    stars->AddComponent<engine::CanvasGroup>();
    engine::ShapeStyle star;
    star.kind = engine::ShapeKind::Star;
    star.width = star.height = 22;
    star.fill = Color{1, 0.95f, 0.7f, 1};
    const auto starSprite = art.Shape(star);
    // Anchor points as fractions of the backdrop. All have a height of 0.70 or more, well above
    // the horizon strip that ends at 0.45.
    constexpr Vector2 kStars[] = {{0.06f, 0.92f}, {0.18f, 0.80f}, {0.30f, 0.95f}, {0.43f, 0.86f}, {0.57f, 0.93f},
                                  {0.69f, 0.82f}, {0.81f, 0.95f}, {0.93f, 0.85f}, {0.12f, 0.70f}, {0.88f, 0.72f}};
    for (Vector2 place : kStars)
        SceneKit::Picture("NightStar", stars->GetTransform(), starSprite, place, {0, 0})->SetRaycastTarget(false);
    painter->StarContainer = stars;
    for (Vector2 place : {Vector2{0.12f, 0.9f}, Vector2{0.5f, 0.94f}, Vector2{0.86f, 0.88f}}) {
        SceneKit::Picture("Cloud", at, art.Emoji("\xE2\x98\x81\xEF\xB8\x8F", 120), place, {0, 0})
            ->SetRaycastTarget(false);
    }

    engine::GameObject* far = Layer("HillsFar", at, 300);
    Hills(far->GetTransform(), 6, 420, 230, look.hills[0]);
    engine::GameObject* near = Layer("HillsNear", at, 200);
    // These hills are smaller and closer together, with tops at 140 against the far row's 230, so
    // the far row still shows behind them.
    Hills(near->GetTransform(), 9, 300, 140, look.hills[1]);
    // Far comes before near, and BuildToys lists the parallax speeds in the same order.
    layers.backgrounds = {far, near};
    Stretched("Ground", at, {0, 0}, {1, 0}, look.ground)->GetTransform();
    // The ground's anchors share one height, so Stretched leaves it with none; it is fetched here
    // as the last child and made 70 high. A child created between these two statements would be
    // resized in its place.
    RectTransform::Of(at->GetChild(at->ChildCount() - 1)->GetGameObject())->SetSizeDelta({0, 70});
    return layers;
}

// anchors holds the x position of each slot along the row. The toys' controller and sounds must be
// in place before the loop, since WireToy writes into the controller.
void MainMenuScenery::BuildToys(engine::Transform* row, const std::vector<float>& anchors, bool merrowin,
                                const Layers& layers, engine::ScrollRect* scroll, float skyShift) {
    auto& art = engine::ArtKit::Current();
    engine::GameObject* host = SceneKit::InactiveRoot("Toys", row);
    host->SetActive(true);
    Toys toys;
    if (merrowin) {
        toys.merrowin = host->AddComponent<HopscapeMainmenuAnimationController>();
        toys.common = toys.merrowin;
    } else {
        toys.mossyPip = host->AddComponent<MossyPipParallaxAnimationController>();
        toys.common = toys.mossyPip;
    }
    auto sounds = std::make_shared<AudioComponentData>();
    auto sound = [](const char* tag, Clip clip) {
        AudioComponent record;
        record.CustomTriggerTag = tag;
        record.PlayOnAwake = false;
        record.DoLoop = false;
        record.ClipToPlay = std::move(clip);
        return record;
    };
    // The shared toy code finds these clips by its own tags, so the tags come from
    // MainmenuToyController instead of being spelled out again.
    sounds->audioFiles = {
        sound(MainmenuToyController::kWooshTag, InstrumentSounds::Whoosh("MenuWoosh", 0.6)),
        sound(MainmenuToyController::kFireworksTag,
              InstrumentSounds::OrTone(InstrumentSounds::Effect("Sparkle", 0.6), "MenuFirework", 1760, 0.3))};
    auto* audio = host->AddComponent<AudioController>();
    audio->audioData = std::move(sounds);
    toys.common->audioController = audio;

    // The two tables may differ in length and so in array type; wrapping both as spans gives the
    // conditional one common type. The reference keeps the temporary span alive for the loop.
    const auto& places = merrowin ? std::span<const ToyPlace>(kMerrowinToys) : std::span<const ToyPlace>(kMossyPipToys);
    for (const ToyPlace& place : places) {
        // A toy whose slot has no anchor is left out: with three anchors, slots 0 to 2 are built
        // and slot 3 is not.
        if (place.slot >= int(anchors.size())) continue;
        const bool ground = place.row == Row::Ground;
        // Only sky toys take the shift: with an anchor of 400, a dx of 20 and a skyShift of 50, a
        // ground toy stands at 420 and a sky toy at 470.
        const float x = anchors[std::size_t(place.slot)] + place.dx + (ground ? 0 : skyShift);
        // Ground pens are anchored to the row's bottom and sky pens to its top, so each keeps its
        // distance from that edge when the row's height changes. The pen has no size and serves as
        // the toy's origin.
        engine::GameObject* pen =
            SceneKit::Object(std::string(place.name) + "Pen", host->GetTransform(), {0, ground ? 0.0f : 1.0f},
                             {x, ground ? kGroundLift : -kSkyDrop}, {0, 0});
        engine::Image* picture = SceneKit::Picture(place.name, pen->GetTransform(),
                                                   art.Emoji(place.emoji, int(kToySize)), {0.5f, 0.5f}, {0, 0});
        engine::GameObject* toy = picture->GetGameObject();
        if (auto action = WireToy(place, toy, pen->GetTransform(), toys)) {
            toy->AddComponent<engine::Button>()->OnClick().Add(std::move(action));
        } else {
            // Without an action the picture must not catch taps meant for what lies behind it.
            picture->SetRaycastTarget(false);
        }
    }
    // The fireworks light the sky over the toys.
    constexpr Color kFireworkColours[] = {{1, 0.4f, 0.4f, 1}, {1, 0.85f, 0.3f, 1}, {0.5f, 0.8f, 1, 1}};
    // Stops at three fireworks or at the number of anchors, whichever is smaller, so anchors[i]
    // stays in range.
    for (std::size_t i = 0; i < std::size(kFireworkColours) && i < anchors.size(); ++i) {
        engine::GameObject* slot = SceneKit::Object("Fireworks" + std::to_string(i + 1), host->GetTransform(), {0, 1},
                                                    {anchors[i], -200}, {0, 0});
        engine::ParticleSystem* firework =
            Particles("Burst", slot->GetTransform(), {0, 0}, Firework(kFireworkColours[i]));
        // The burst's object waits switched off; the Fireworks list gives the controller its
        // handle on it.
        firework->GetGameObject()->SetActive(false);
        toys.common->Fireworks.push_back(firework);
    }
    // The controller reads this flag in Start, so it has to be set before Start runs. The loop
    // above has wired the snowman by now.
    if (merrowin) toys.merrowin->startSnowMan = true;

    auto* parallax = layers.backdrop->AddComponent<ParallexControllerByScroll>();
    parallax->ScrollRect = scroll;
    for (engine::GameObject* background : layers.backgrounds) parallax->backgrounds.push_back(background);
    // One speed for each background, in the order of layers.backgrounds: 0.25 for the far hills
    // and 0.5 for the near ones.
    parallax->SpeedForEachBgs = {0.25f, 0.5f};
    parallax->parallexSpeed = 1.0f;
}
