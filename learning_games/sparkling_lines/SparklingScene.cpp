/*
 * Assembles the whole scene in code: sky, spark, fireworks, controller, line drawer, back button
 * and tutorial. Build picks a layout from the screen's shape, creates the objects under the stage
 * root and wires them together by setting public fields. The spark and the line are made as
 * patterns that are copied or instantiated during play, while the fireworks are built once and
 * replayed. Controller, drawer and tutorial sit on one object, and controller and tutorial use the
 * same audio source and the same whoosh and bang clips. The root is switched on last, when the
 * wiring is complete.
 */
#include "learning_games/sparkling_lines/SparklingScene.h"

#include <span>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "activity_framework/SceneSystems.h"
#include "engine/art/ArtKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/InstrumentSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/scene_kit/SceneStage.h"
#include "learning_games/sparkling_lines/BlinkEyes.h"
#include "learning_games/sparkling_lines/SparkingAssetEffect.h"
#include "learning_games/sparkling_lines/SparklingTable.h"
#include "learning_games/sparkling_lines/TouchDrawer.h"
#include "learning_games/sparkling_lines/TutorialLineMove.h"
#include "ui/audio/InstrumentSounds.h"
#include "ui/audio/SoundSynth.h"
#include "ui/scene_kit/SceneKit.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using Instrument = engine::InstrumentSynth::Instrument;

constexpr Color kFuse{1.0f, 0.62f, 0.20f, 1};
constexpr Color kSparkGold{1.0f, 0.86f, 0.35f, 1};

// Stars of the sky, in world units (the landscape view is 12.8 x 7.2); every second one twinkles.
constexpr Vector3 kStars[] = {{-5.4f, 2.9f, 0},
                              {-3.6f, 1.9f, 0},
                              {-1.2f, 3.1f, 0},
                              {1.5f, 2.4f, 0},
                              {3.3f, 3.0f, 0},
                              {5.6f, 1.6f, 0},
                              {-5.8f, -0.6f, 0},
                              {5.2f, -1.4f, 0},
                              {-2.6f, -2.7f, 0},
                              {2.4f, -2.9f, 0},
                              // Above and below the landscape view, for the sky of a portrait screen.
                              {-4.6f, 5.6f, 0},
                              {1.8f, 7.0f, 0},
                              {5.0f, 4.8f, 0},
                              {-2.2f, 8.9f, 0},
                              {4.2f, 9.8f, 0},
                              {-5.2f, -5.0f, 0},
                              {1.2f, -6.3f, 0},
                              {-3.0f, -8.2f, 0},
                              {4.6f, -8.8f, 0},
                              {-0.4f, -10.2f, 0}};
// The sky of a portrait screen (7.2 x 12.8), clear of the back button and the moon.
constexpr Vector3 kTallStars[] = {
    {-2.9f, 4.4f, 0}, {-0.6f, 5.6f, 0}, {0.9f, 4.0f, 0},   {3.0f, 3.1f, 0},   {-2.2f, 2.6f, 0}, {-0.2f, 1.8f, 0},
    {2.5f, 0.9f, 0},  {-3.1f, 0.2f, 0}, {1.2f, -0.9f, 0},  {-1.6f, -2.3f, 0}, {3.0f, -2.6f, 0}, {-3.0f, -3.6f, 0},
    {0.5f, -3.9f, 0}, {2.4f, -4.9f, 0}, {-1.8f, -5.3f, 0}, {0.2f, -6.0f, 0},  {-1.8f, 3.6f, 0}, {2.0f, 6.0f, 0}};

engine::SpritePtr StarSprite(int pixels, Color fill) {
    engine::ShapeStyle star;
    star.kind = engine::ShapeKind::Star;
    star.width = star.height = pixels;
    star.fill = fill;
    star.innerRatio = 0.45f;
    return engine::ArtKit::Current().Shape(star);
}

engine::SpritePtr DotSprite(Color fill) {
    engine::ShapeStyle dot;
    dot.kind = engine::ShapeKind::Circle;
    dot.width = dot.height = 32;
    dot.fill = fill;
    return engine::ArtKit::Current().Shape(dot);
}

// Places one sprite per entry of the chosen star table, then the moon. Size and twinkle follow
// from a star's position in the table, so reordering the entries changes which stars are large or
// blink.
void AddSky(engine::Transform* root, const SparklingTable::Layout& layout) {
    auto* sky = engine::GameObject::Create("Sky", root);
    int n = 0;
    const std::span<const Vector3> stars = layout.tallSky ? std::span<const Vector3>(kTallStars) : kStars;
    for (const Vector3& at : stars) {
        auto* star = engine::GameObject::Create("Star", sky->GetTransform());
        star->GetTransform()->SetPosition(at);
        auto* sprite = star->AddComponent<engine::SpriteRenderer>();
        // Every third star, counting from the first, is drawn at 40 pixels and the rest at 26.
        sprite->SetSprite(StarSprite(n % 3 == 0 ? 40 : 26, {1, 0.95f, 0.7f, 1}));
        if (n++ % 2 == 0) {
            auto* blink = star->AddComponent<BlinkEyes>();
            // The counter has already moved on here, so star 0 uses n = 1 and blinks every 0.5 x
            // 1.3 = 0.65 seconds, star 2 uses n = 3 and gets 0.5, and star 4 uses n = 5 and gets
            // 0.8. The three periods keep the sky from blinking in step.
            blink->blinkInterval = SparklingTable::kBlinkSeconds * (1 + 0.3 * (n % 3));
            blink->spriteRenderer = sprite;
        }
    }
    auto* moon = engine::GameObject::Create("Moon", sky->GetTransform());
    moon->GetTransform()->SetPosition(layout.moon);
    moon->AddComponent<engine::SpriteRenderer>()->SetSprite(engine::ArtKit::Current().Emoji("\xF0\x9F\x8C\x99", 150));
}

// The spark that runs along a burning line: a looping shower of gold sparks.
engine::GameObject* BuildSpark(engine::Transform* parent) {
    auto* spark = engine::GameObject::Create("BrightEffect", parent);
    // This object is the pattern that NewSpark copies. It stays inactive so that it never shows
    // itself; the copies are switched on one by one.
    spark->SetActive(false);
    auto* system = spark->AddComponent<engine::ParticleSystem>();
    engine::ParticleSettings& s = system->settings;
    s.duration = 1.0;
    s.looping = true;
    s.rateOverTime = 90;
    s.startLifetime = {0.2f, 0.45f};
    s.startSpeed = {0.8f, 2.4f};
    s.startSize = {0.05f, 0.14f};
    s.gravity = {0, -3.0f};
    // In world space, sparks already emitted stay where they were born while the emitter moves on,
    // so they trail behind the burning end.
    s.simulationSpace = engine::ParticleSimulationSpace::World;
    s.shape.kind = engine::EmitterShapeKind::Circle;
    s.shape.radius = 0.05f;
    // The colour stays white and only the alpha falls, from full at birth to zero at the end of a
    // spark's life.
    s.colorOverLifetime = engine::ColorGradient{{0.0f, Color::White()}, {1.0f, Color(1, 1, 1, 0)}};
    s.sprite = StarSprite(32, Color::White());
    // The orders stack upward from the line's 5: sparks at 6, glow at 7 and fireworks at 8, so a
    // burning line never covers its own spark.
    s.sortingOrder = SparklingTable::kLineSortingOrder + 1;
    // As a child of the spark, the glow is copied with it and follows it without code of its own.
    auto* glow = engine::GameObject::Create("Glow", spark->GetTransform());
    glow->AddComponent<engine::SpriteRenderer>()->SetSprite(StarSprite(48, kSparkGold));
    glow->GetComponent<engine::SpriteRenderer>()->SetSortingOrder(SparklingTable::kLineSortingOrder + 2);
    return spark;
}

// One firework: a ring of sparks in two colours that fall as they fade.
engine::ParticleSystem* BuildFirework(engine::Transform* parent, int index, Color a, Color b) {
    auto* bomb = engine::GameObject::Create("Firework" + std::to_string(index), parent);
    engine::ParticleSystem* first = nullptr;
    for (int layer = 0; layer < 2; ++layer) {
        // The first layer lives on the firework's own object and the second on a child, so moving
        // the object moves both. The first layer's system is the one returned, and callers reach
        // the object through it.
        engine::GameObject* host = layer == 0 ? bomb : engine::GameObject::Create("Sparks", bomb->GetTransform());
        auto* system = host->AddComponent<engine::ParticleSystem>();
        engine::ParticleSettings& s = system->settings;
        s.duration = 1.4;
        s.looping = false;
        s.playOnAwake = false;
        // With no steady rate, the sparks come from the single burst at time zero.
        s.rateOverTime = 0;
        // The count is per layer and grows with the index: 48, 60 and 72 for the three fireworks
        // of the game, and 156 for the tutorial's index 9.
        s.bursts = {{.time = 0.0, .count = 48 + 12 * index}};
        s.startLifetime = {0.9f, 1.4f};
        // The first layer flies faster and makes the outer ring; the slower second one fills the
        // space inside it.
        s.startSpeed = layer == 0 ? engine::FloatRange{3.0f, 4.2f} : engine::FloatRange{1.2f, 2.8f};
        s.startSize = {0.12f, 0.24f};
        s.startColor = layer == 0 ? a : b;
        s.gravity = {0, -1.6f};
        s.simulationSpace = engine::ParticleSimulationSpace::World;
        s.shape.kind = engine::EmitterShapeKind::Circle;
        s.shape.radius = 0.1f;
        // Sparks keep full alpha for the first 60 percent of their life and then fade: one that
        // lives 1 second starts to fade at 0.6.
        s.colorOverLifetime =
            engine::ColorGradient{{0.0f, Color::White()}, {0.6f, Color::White()}, {1.0f, Color(1, 1, 1, 0)}};
        // Odd indexes burst into stars and even ones into dots, so of the three game fireworks
        // only the middle one throws stars.
        s.sprite = index % 2 ? StarSprite(32, Color::White()) : DotSprite(Color::White());
        s.sortingOrder = SparklingTable::kLineSortingOrder + 3;
        if (!first) first = system;
    }
    return first;
}

std::shared_ptr<const engine::AudioClip> Bang() {
    const Instrument drums = engine::InstrumentSynth::Percussion();
    const engine::InstrumentSynth::Note notes[] = {
        {drums, 36, 127, 0, 0.2}, {drums, 49, 120, 0, 0.8}, {drums, 57, 100, 0.05, 0.6}};
    engine::InstrumentSynth::Options options;
    options.peak = 0.6f;
    options.maxTail = 1.2;
    // When the synthesizer renders no clip, a whoosh of the same name takes the bang's place, so
    // the caller still has a sound to assign.
    if (auto clip = engine::InstrumentSynth::Get().Render("SparklingBang", notes, options)) return clip;
    return InstrumentSounds::Whoosh("SparklingBang", 0.5);
}

std::shared_ptr<const engine::AudioClip> Intro() {
    const Instrument celesta = engine::InstrumentSynth::Program(8);
    const engine::InstrumentSynth::Note notes[] = {{celesta, 72, 100, 0, 0.3},
                                                   {celesta, 76, 100, 0.18, 0.3},
                                                   {celesta, 79, 100, 0.36, 0.3},
                                                   {celesta, 84, 110, 0.54, 0.6}};
    // The same fallback as for the bang, here with a chime.
    if (auto clip = engine::InstrumentSynth::Get().Render("SparklingIntro", notes, {})) return clip;
    return InstrumentSounds::Chime("SparklingIntro");
}

// Builds the object TouchDrawer draws with. It carries only the renderer and its look; TouchDrawer
// adds the SparklingLine and the points, and SparklingLine picks the colour in its Start.
engine::GameObject* BuildLine(engine::Transform* parent) {
    auto* line = engine::GameObject::Create("Fireline", parent);
    // Kept inactive while the renderer is set up, so the line is switched on with its width and
    // sorting order in place.
    line->SetActive(false);
    auto* renderer = line->AddComponent<engine::LineRenderer>();
    renderer->startWidth = renderer->endWidth = SparklingTable::kLineWidth;
    renderer->sortingOrder = SparklingTable::kLineSortingOrder;
    // The high corner count rounds the bends of a hand-drawn stroke, which would otherwise show as
    // sharp angles.
    renderer->numCornerVertices = 40;
    renderer->numCapVertices = 5;
    line->SetActive(true);
    return line;
}

// Lays out the demonstration fuse, its spark and its hand on the canvas, but the blast in the
// world, because that one is a particle system. All parts are handed to a TutorialLineMove, which
// runs the show by itself from its Start.
void BuildTutorial(engine::Transform* canvas, engine::GameObject* systems, engine::AudioSource* source,
                   const std::shared_ptr<const engine::AudioClip>& whoosh,
                   const std::shared_ptr<const engine::AudioClip>& bang, engine::Transform* world) {
    auto& art = engine::ArtKit::Current();
    engine::Image* fuse = SceneKit::Panel("TutorialFuse", canvas, {0, -180}, {460, 26}, kFuse, 13, "Sparkling/Fuse");
    // A horizontally filled image can be shown in part, which lets the tutorial grow and drain the
    // fuse by changing one number from 0 to 1.
    fuse->SetType(engine::Image::Type::Filled);
    fuse->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fuse->SetFillAmount(0);
    // TouchDrawer ignores a press that lands on a UI object. The three tutorial pictures therefore
    // take no raycasts, and a child can start a line right on top of them.
    fuse->SetRaycastTarget(false);
    engine::Image* bright =
        SceneKit::Picture("TutorialSpark", canvas, art.Emoji("\xE2\x9C\xA8", 96), {0.5f, 0.5f}, {0, -180});
    bright->SetRaycastTarget(false);
    bright->GetGameObject()->SetActive(false);
    engine::Image* hand =
        SceneKit::Picture("TutorialHand", canvas, art.Emoji("\xF0\x9F\x91\x86", 150), {0.5f, 0.5f}, {-230, -280});
    hand->SetRaycastTarget(false);
    hand->GetGameObject()->SetActive(false);
    // The bang at the fuse's far end: a firework that plays when it is switched on.
    engine::ParticleSystem* blast = BuildFirework(world, 9, {1, 0.8f, 0.3f, 1}, {1, 0.4f, 0.6f, 1});
    blast->GetGameObject()->SetName("TutorialBlast");
    // This is the fuse's left end in world units. At 100 canvas units per world unit (1280 to
    // 12.8), half the 460 wide fuse is 230, or 2.3, and its height of -180 becomes -1.8. Moving or
    // resizing the fuse means changing this position too.
    blast->GetTransform()->SetPosition({-2.3f, -1.8f, 0});
    // Overrides the setting from BuildFirework: TutorialLineMove never calls Play and only
    // activates the object.
    blast->settings.playOnAwake = true;
    blast->GetGameObject()->SetActive(false);

    auto* tutorial = systems->AddComponent<TutorialLineMove>();
    tutorial->fillImage = fuse;
    tutorial->fillSpeed = SparklingTable::kTutorialFillSpeed;
    tutorial->displayDuration = SparklingTable::kTutorialDisplaySeconds;
    tutorial->Bright = bright->GetGameObject();
    tutorial->BlastEffect = blast->GetGameObject();
    tutorial->TutHand = hand->GetGameObject();
    tutorial->drawAudio = whoosh;
    tutorial->blastAudio = bang;
    tutorial->aSource = source;
}

}  // namespace

void SparklingScene::Build() {
    const auto* screen = engine::Screen::Current();
    // A missing screen or a square one counts as landscape.
    const bool portrait = screen && screen->Height() > screen->Width();
    const SparklingTable::Layout& layout = portrait ? SparklingTable::kPortrait : SparklingTable::kLandscape;
    SceneStage::Options options;
    options.reference = layout.reference;
    SceneStage stage = SceneStage::Build(kName, SparklingTable::kNight, options);
    engine::Transform* root = stage.root->GetTransform();
    AddSky(root, layout);

    // Parent of the spark pattern, its copies and the fireworks; the controller receives it as
    // TopCanvas.
    auto* sparks = engine::GameObject::Create("TopCanvas", root);
    auto* controllerObject = engine::GameObject::Create("SparkingAssetEffect", root);
    auto* source = controllerObject->AddComponent<engine::AudioSource>();
    // The source has no clip of its own to begin with; the controller's Start gives it the intro.
    source->SetPlayOnAwake(false);
    auto* controller = controllerObject->AddComponent<SparkingAssetEffect>();
    controller->asource = source;
    controller->TopCanvas = sparks->GetTransform();
    controller->brightEffect = BuildSpark(sparks->GetTransform());
    const Color pairs[][2] = {{{1, 0.3f, 0.4f, 1}, {1, 0.85f, 0.3f, 1}},
                              {{0.3f, 0.8f, 1, 1}, {0.8f, 0.5f, 1, 1}},
                              {{0.4f, 1, 0.45f, 1}, {1, 1, 0.6f, 1}}};
    for (int i = 0; i < 3; ++i)
        controller->bombList.push_back(BuildFirework(sparks->GetTransform(), i, pairs[i][0], pairs[i][1]));
    // The palette has kColourCount entries, the same bound returnRandomColor draws from, so a
    // random index reaches every colour and never wraps.
    controller->trailColor.assign(std::begin(SparklingTable::kTrailColours), std::end(SparklingTable::kTrailColours));
    controller->wooshClip = InstrumentSounds::Whoosh("SparklingWhoosh", 1.0);
    controller->blastClip = Bang();
    controller->buttonClick = SoundSynth::Tap();
    controller->activityAudio = Intro();

    auto* drawer = controllerObject->AddComponent<TouchDrawer>();
    // The template holds a function rather than a finished object, so a new line is built by
    // BuildLine, free of points left from an earlier one.
    drawer->Fireline = std::make_shared<const engine::Template>(
        kLineTemplate, [](engine::Transform* parent) { return BuildLine(parent); });

    engine::Button* back = SceneKit::BackButton(stage.canvas);
    // The handler holds a Ref and tests it, so a click arriving after the controller is gone does
    // nothing.
    back->OnClick().Add([ref = engine::Ref<SparkingAssetEffect>(controller)] {
        if (ref) ref->BackToMenu();
    });
    BuildTutorial(stage.canvas, controllerObject, source, controller->wooshClip, controller->blastClip,
                  sparks->GetTransform());

    SceneSystems::Place(root);
    // Comes after the last field is set, since Start methods such as TutorialLineMove's read those
    // references.
    stage.root->SetActive(true);
}
