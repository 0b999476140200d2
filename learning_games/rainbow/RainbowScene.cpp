/*
 * Assembles the rainbow scene in code, in landscape or portrait, and wires it to one
 * RainbowManager. Build picks a layout from the screen's shape, and the helpers fit the landscape
 * design to that layout's centre and scale. Bands, clouds and hand are built inactive, with their
 * parts already attached, for the manager's intro to switch on. Sorting orders stack the picture
 * from the back: sun, bands, meadow, clouds, hand. The root is switched on last, after the
 * manager's lists, clips and buttons are filled, because its Start and intro read them.
 */
#include "learning_games/rainbow/RainbowScene.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "activity_framework/SceneSystems.h"
#include "engine/art/ArtKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "learning_games/rainbow/RainbowTable.h"
#include "learning_games/rainbow/RainbowManager.h"
#include "learning_games/rainbow/RainbowSounds.h"
#include "learning_games/rainbow/vibgyor.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scene_kit/SceneStage.h"
#include "learning_games/shell/ParticleManagers.h"
#include "learning_games/shell/SpokenLines.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/SoundSynth.h"
#include "ui/particles/ParticleController.h"
#include "ui/particles/ParticlesHolderTemplate.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

constexpr Color kMeadow{0.45f, 0.78f, 0.36f, 1};
constexpr Color kHill{0.36f, 0.70f, 0.30f, 1};
// Must stay above the highest band order, or the lower halves of the rings would show through the
// ground: with seven bands the outermost has order 14.
constexpr int kMeadowOrder = 20;
constexpr float kPuffVolume = 0.3f;
constexpr int kCloudOrder = 30;
constexpr int kHandOrder = 40;
// Each band sorts two steps above the one inside it, so its short-lived copy fits one step behind it.
constexpr int BandOrder(int band) { return 2 * band + 2; }
// A landscape place round the rings' centre, moved to the layout's centre and scale.
Vector3 Place(const RainbowTable::Layout& layout, Vector3 at) {
    // Only the offset from the landscape centre is scaled, so a point at kCentre lands exactly on
    // the layout's centre at any scale.
    return layout.centre + (at - RainbowTable::kCentre) * layout.scale;
}

int Pixels(const RainbowTable::Layout& layout, float pixels) {
    return static_cast<int>(std::lround(pixels * layout.scale));
}

// Points along each arc of a band's collider.
constexpr int kArcPoints = 24;
// Bursts are asked for at size 30; the emitter's parent brings the shared effects to a child's hand width.
constexpr float kBurstParentScale = 1.0f / 20;

engine::SpriteRenderer* AddSprite(engine::GameObject* object, engine::SpritePtr sprite, int order) {
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->SetSortingOrder(order);
    return renderer;
}

// Each shape gets the same corner radius and an inner ratio, whatever its kind; only the bands
// pass a ratio of their own.
engine::SpritePtr Shape(engine::ShapeKind kind, int width, int height, Color fill, float innerRatio = 0.5f) {
    engine::ShapeStyle style;
    style.kind = kind;
    style.width = width;
    style.height = height;
    style.fill = fill;
    style.innerRatio = innerRatio;
    style.cornerRadius = 24;
    return engine::ArtKit::Current().Shape(style);
}

void AddAudio(engine::GameObject* object, std::shared_ptr<const engine::AudioClip> clip) {
    auto* source = object->AddComponent<engine::AudioSource>();
    // The objects are activated long after they are built and the manager starts their sounds
    // itself, so activation alone must not play them.
    source->SetPlayOnAwake(false);
    source->SetClip(std::move(clip));
}

// The upper half of the ring between the two radii, as the band's touch area.
std::vector<Vector2> HalfRing(float outer, float inner) {
    std::vector<Vector2> points;
    // The outer arc runs from right to left and the inner arc back from left to right, so the
    // outline closes without crossing itself. Both ends are included, which gives 25 points an arc
    // and 50 in all.
    for (int i = 0; i <= kArcPoints; ++i) {
        // The angle goes from 0 to pi: step 12 of 24 is pi / 2, the top of the arc at (0, outer).
        const float a = std::numbers::pi_v<float> * i / kArcPoints;
        points.push_back({outer * std::cos(a), outer * std::sin(a)});
    }
    for (int i = kArcPoints; i >= 0; --i) {
        const float a = std::numbers::pi_v<float> * i / kArcPoints;
        points.push_back({inner * std::cos(a), inner * std::sin(a)});
    }
    return points;
}

void AddMeadow(engine::Transform* root, const RainbowTable::Layout& layout) {
    auto& art = engine::ArtKit::Current();
    auto* meadow = engine::GameObject::Create("Meadow", root);
    // Its top edge is the rainbow's foot line, so the lower halves of the rings stay underground.
    meadow->GetTransform()->SetPosition({0, layout.centre.y - 8, 0});
    // A shape of 100 pixels is one unit wide, so this makes the meadow 40 by 16 units. Half of
    // that height is the 8 taken off the centre above; change one and the other must follow.
    meadow->GetTransform()->SetLocalScale({40, 16, 1});
    AddSprite(meadow, Shape(engine::ShapeKind::RoundedRectangle, 100, 100, kMeadow), kMeadowOrder);
    // One hill on each side of the rainbow, drawn one step in front of the meadow and one behind
    // the flowers.
    for (float x : {-4.9f, 4.9f}) {
        auto* hill = engine::GameObject::Create("Hill", root);
        hill->GetTransform()->SetPosition(Place(layout, {x, RainbowTable::kCentre.y - 1.0f, 0}));
        // Drawn at its shown size, so its rim stays smooth.
        AddSprite(hill, Shape(engine::ShapeKind::Circle, Pixels(layout, 750), Pixels(layout, 240), kHill),
                  kMeadowOrder + 1);
    }
    const struct {
        const char* emoji;
        Vector3 at;
    } flowers[] = {{"\xF0\x9F\x8C\xB7", {-1.6f, -2.8f, 0}},
                   {"\xF0\x9F\x8C\xBC", {0.1f, -3.1f, 0}},
                   {"\xF0\x9F\x8C\xB8", {1.7f, -2.7f, 0}},
                   {"\xF0\x9F\x8C\xBB", {-0.8f, -2.4f, 0}}};
    for (const auto& flower : flowers) {
        auto* object = engine::GameObject::Create("Flower", root);
        // The drop is taken off after Place, so it is in world units and isn't multiplied by the
        // layout's scale.
        object->GetTransform()->SetPosition(Place(layout, flower.at) - Vector3{0, layout.flowerDrop, 0});
        AddSprite(object, art.Emoji(flower.emoji, 72), kMeadowOrder + 2);
    }
    auto* sun = engine::GameObject::Create("Sun", root);
    // The sun has its own place in each layout instead of going through Place. Its order of 1 is
    // below the innermost band's 2, so the rainbow covers it where they meet.
    sun->GetTransform()->SetPosition(layout.sun);
    AddSprite(sun, art.Emoji("\xE2\x98\x80\xEF\xB8\x8F", 130), 1);
}

engine::GameObject* BuildBand(engine::Transform* root, int band, const RainbowTable::Layout& layout) {
    const RainbowTable::Band& data = RainbowTable::kBands[band];
    const float width = RainbowTable::kBandWidth * layout.scale;
    // Counts inwards from the rim: with seven bands, band 6 has the full outer radius and band 0
    // lies six widths further in. As each band is one width thick, its inner edge is the outer
    // edge of the next one in, with no gap between them.
    const float outer = RainbowTable::kOuterRadius * layout.scale - (RainbowTable::kBandCount - 1 - band) * width;
    const float inner = outer - width;
    auto* object = engine::GameObject::Create(std::string("Band_") + data.name, root);
    object->SetTag(data.tag);
    object->GetTransform()->SetPosition(layout.centre);
    // The diameter in pixels at 100 pixels a unit, so the sprite needs no scaling: an outer radius
    // of 3 gives 600 pixels.
    const int pixels = static_cast<int>(std::lround(outer * 200));
    AddSprite(object, Shape(engine::ShapeKind::Ring, pixels, pixels, data.colour, inner / outer), BandOrder(band));
    // Uses the same two radii as the sprite, so the touch area matches the visible half of the
    // ring; the half under the meadow takes no touches.
    object->AddComponent<engine::PolygonCollider2D>()->SetPoints(HalfRing(outer, inner));
    // The object's own source carries the note that the intro plays as the band appears, whichever
    // mode is chosen.
    AddAudio(object, RainbowSounds::Note(band));
    object->AddComponent<vibgyor>();
    // Stays hidden until its turn in the manager's intro.
    object->SetActive(false);
    return object;
}

engine::GameObject* BuildCloud(engine::Transform* root, int cloud, const RainbowTable::Layout& layout) {
    // The size is scaled here because the sprite is drawn at its shown size; the position gets its
    // scale from Place.
    const float pixels = RainbowTable::kCloudPixels[cloud] * layout.scale;
    auto* object = engine::GameObject::Create("Cloud" + std::to_string(cloud), root);
    object->SetTag(RainbowTable::kCloudTag);
    object->GetTransform()->SetPosition(Place(layout, RainbowTable::kClouds[cloud]));
    AddSprite(object, engine::ArtKit::Current().Emoji("\xE2\x98\x81\xEF\xB8\x8F", static_cast<int>(pixels)),
              kCloudOrder);
    // The box is a little smaller than the square picture, mostly in height: 200 pixels give 1.9
    // by 1.24 units.
    object->AddComponent<engine::BoxCollider2D>()->SetSize({pixels / 100 * 0.95f, pixels / 100 * 0.62f});
    AddAudio(object, RainbowSounds::Puff(cloud));
    // The clouds puff in while the intro voice speaks: soft enough for its words to stay clear.
    object->GetComponent<engine::AudioSource>()->SetVolume(kPuffVolume);
    object->AddComponent<vibgyor>();
    object->SetActive(false);
    return object;
}

// The hand rests on the green band, with sparkles round its fingertip.
engine::GameObject* BuildHand(engine::Transform* root, RainbowManager& manager, const RainbowTable::Layout& layout) {
    auto& art = engine::ArtKit::Current();
    auto* hand = engine::GameObject::Create("TutorialHand", root);
    hand->GetTransform()->SetPosition(Place(layout, {1.35f, 0.75f, 0}));
    AddSprite(hand, art.Emoji("\xF0\x9F\x91\x86", 150), kHandOrder);
    auto* sparkles = engine::GameObject::Create("HandEffect", hand->GetTransform());
    // Relative to the hand, so the sparkles move, hide and appear with it.
    sparkles->GetTransform()->SetLocalPosition({-0.1f, 0.7f, 0});
    auto* system = sparkles->AddComponent<engine::ParticleSystem>();
    engine::ParticleSettings& s = system->settings;
    s.duration = 1;
    s.rateOverTime = 12;
    s.startLifetime = {0.4f, 0.7f};
    s.startSpeed = {0.3f, 0.8f};
    s.startSize = {0.12f, 0.22f};
    s.shape.kind = engine::EmitterShapeKind::Circle;
    s.shape.radius = 0.2f;
    // Only the opacity changes over a sparkle's life, from full to nothing, so it fades out
    // instead of vanishing at once.
    s.colorOverLifetime = engine::ColorGradient{{0.0f, Color::White()}, {1.0f, Color(1, 1, 1, 0)}};
    s.sprite = Shape(engine::ShapeKind::Star, 32, 32, {1, 0.9f, 0.4f, 1});
    s.sortingOrder = kHandOrder + 1;
    // Update switches this object off at the press that dismisses the hand.
    manager.handEffect = system;
    // The intro shows the hand after the last band, when there is something to tap.
    hand->SetActive(false);
    return hand;
}

// White notes, so the burst takes the colour it is given; sized for the emitter's size 30.
std::shared_ptr<const engine::Template> MusicBurst() {
    return std::make_shared<const engine::Template>("Rainbow/MusicBurst", [](engine::Transform* parent) {
        auto& art = engine::ArtKit::Current();
        auto* root = engine::GameObject::Create("musicburst", parent);
        // Inactive while the systems are added and set up, then switched on at the end, so they
        // first wake with their final settings.
        root->SetActive(false);
        const char* notes[] = {"musical-note", "musical-notes"};
        for (int layer = 0; layer < 2; ++layer) {
            // The first layer sits on the root itself and the second on a child, so each note
            // picture has its own system.
            engine::GameObject* host = layer == 0 ? root : engine::GameObject::Create("Notes", root->GetTransform());
            engine::ParticleSettings& s = host->AddComponent<engine::ParticleSystem>()->settings;
            s.duration = 0.7;
            s.looping = false;
            s.playOnAwake = false;
            s.rateOverTime = 0;
            // With a rate of 0, the notes come only from this burst: 4 from each of the two
            // layers, 8 in all.
            s.bursts = {{.time = 0.0, .count = 4}};
            s.startLifetime = {0.55f, 0.7f};
            s.startSpeed = {1.2f, 2.0f};
            s.startSize = {0.28f, 0.38f};
            s.startRotation = {-25.0f, 25.0f};
            s.gravity = {0, -1.0f};
            s.shape.kind = engine::EmitterShapeKind::Cone;
            s.shape.angle = 50;
            s.shape.radius = 0.1f;
            s.colorOverLifetime =
                engine::ColorGradient{{0.0f, Color::White()}, {0.7f, Color::White()}, {1.0f, Color(1, 1, 1, 0)}};
            // A white silhouette drops the picture's own colours, which would otherwise mix with
            // the tint that the manager sets.
            s.sprite = art.Picture(notes[layer], 64, engine::PictureForm::Silhouette(Color::White()));
            s.sortingOrder = 100;
        }
        root->SetActive(true);
        return root;
    });
}

engine::Transform* ModeButton(engine::Transform* canvas, const char* name, Vector2 anchor, Vector2 at, float size,
                              const char* emoji, std::function<void()> onClick) {
    SceneKit::RoundStyle style;
    style.size = size;

    engine::Button* button = SceneKit::RoundButton(name, canvas, emoji, anchor, at, style);
    // ChooseMode looks for this source on the chosen button and plays it, so the click sounds only
    // if the source is on the button's own object.
    AddAudio(button->GetGameObject(), SoundSynth::Tap());
    button->OnClick().Add(std::move(onClick));
    return button->GetTransform();
}

}  // namespace

void RainbowScene::Build() {
    const auto* screen = engine::Screen::Current();
    // With no screen, or a square one, the landscape layout is used.
    const bool portrait = screen && screen->Height() > screen->Width();
    const RainbowTable::Layout& layout = portrait ? RainbowTable::kPortrait : RainbowTable::kLandscape;
    SceneStage::Options options;
    options.reference = layout.reference;
    SceneStage stage = SceneStage::Build(kName, RainbowTable::kSky, options);
    engine::Transform* root = stage.root->GetTransform();
    AddMeadow(root, layout);

    auto* managerObject = engine::GameObject::Create("RainbowManager", root);
    auto* voice = managerObject->AddComponent<engine::AudioSource>();
    voice->SetPlayOnAwake(false);
    auto* manager = managerObject->AddComponent<RainbowManager>();
    manager->RainbowAudioSource = voice;
    // The three lists are filled in step, so one band number finds its object, its note and its
    // colour name. The list order is also the order of appearance in the intro, from the innermost
    // band outwards.
    for (int band = 0; band < RainbowTable::kBandCount; ++band) {
        manager->RainbowElements.push_back(BuildBand(root, band, layout));
        manager->audioFiles.push_back(RainbowSounds::Note(band));
        // Holds the place until a spoken colour name arrives; OnVoicesArrived replaces only
        // entries that exist, so the list must be full length from the start.
        manager->audioColor.push_back(RainbowSounds::ColourStandIn(band));
    }
    for (int cloud = 0; cloud < static_cast<int>(std::size(RainbowTable::kClouds)); ++cloud)
        manager->CloudElements.push_back(BuildCloud(root, cloud, layout));
    // Empty clips are left out, so a random pick from cloudAudio can't land on a silent entry.
    for (auto& clip : RainbowSounds::CloudSounds())
        if (clip) manager->cloudAudio.push_back(clip);
    manager->color = RainbowSounds::ModeStandIn(false);
    manager->piano = RainbowSounds::ModeStandIn(true);
    manager->buttonClick = SoundSynth::Tap();
    manager->activityAudio = AudioController::VoiceOr("Rainbow", nullptr);  // said on the first frame
    manager->colors.assign(std::begin(RainbowTable::kBurstColours), std::end(RainbowTable::kBurstColours));
    manager->tutHand = BuildHand(root, *manager, layout);
    auto* voices = managerObject->AddComponent<SpokenLines>();
    voices->folder = RainbowTable::kVoiceFolder;
    // The clips are expected back in the order of these names, as OnVoicesArrived assigns them by
    // position.
    voices->names = RainbowManager::VoiceNames();
    // The voices may arrive after the scene is gone, so the callback holds a ref and checks it.
    voices->onArrived = [ref = engine::Ref<RainbowManager>(manager)](const auto& clips) {
        if (ref) ref->OnVoicesArrived(clips);
    };

    auto* bursts = engine::GameObject::Create("Bursts", root);
    bursts->GetTransform()->SetLocalScale({kBurstParentScale, kBurstParentScale, kBurstParentScale});
    auto* emitter = bursts->AddComponent<ParticleManagers>();
    emitter->parent = bursts->GetTransform();
    // The tags must be the same constants that ChooseMode passes to Burst, as the emitter is asked
    // for an effect by tag.
    emitter->Particles = {
        {MusicBurst(), RainbowManager::kMusicBurst},
        {ParticlesHolderTemplate::Effect(ParticleController::ON_MATCH_SUCCESS), RainbowManager::kStarBurst}};

    // Shared by the button callbacks below, which do nothing once the manager is gone.
    const engine::Ref<RainbowManager> ref(manager);
    const Vector2 inset = layout.modeButtonInset;
    const float size = layout.modeButtonSize;
    manager->colorbtn = ModeButton(stage.canvas, "ColourButton", {0, 0}, inset, size, "\xF0\x9F\x8E\xA8", [ref] {
        if (ref) ref->Rainbowcolorsoundplay();
    });
    // Anchored to the opposite lower corner with the x inset negated, so the two mode buttons
    // mirror each other.
    manager->pianobtn =
        ModeButton(stage.canvas, "MusicButton", {1, 0}, {-inset.x, inset.y}, size, "\xF0\x9F\x8E\xB9", [ref] {
            if (ref) ref->Rainbowmusicplay();
        });
    SceneKit::BackButton(stage.canvas)->OnClick().Add([ref] {
        if (ref) ref->BackToMenu();
    });

    SceneSystems::Place(root);
    // Comes after all the wiring: Start scales the mode buttons and plays activityAudio, so both
    // must be set by now.
    stage.root->SetActive(true);
}
