/*
 * Builds the music screen from code: a sky that takes taps, one masked scroll view holding three
 * instrument panels, and the buttons and characters around it. The manager is created early
 * because each key gets a pointer to it, and its lists are then filled as the objects are made.
 * The order of those lists is a contract: position 0 is the piano, 1 the xylophone and 2 the
 * drums, in panels, buttons and glows alike. Creation order also matters on the canvas, where
 * later objects lie over earlier ones and take the touches first. The root is activated once
 * everything is wired.
 */
#include "learning_games/music_keys/MusicScene.h"

#include <string>

#include "activity_framework/SceneSystems.h"
#include "engine/art/ArtKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "learning_games/music_keys/EyeBlinkss.h"
#include "learning_games/music_keys/MusicActivityManager.h"
#include "learning_games/music_keys/MusicTable.h"
#include "learning_games/music_keys/MusicSounds.h"
#include "learning_games/music_keys/PianoKey.h"
#include "learning_games/music_keys/StarAnimator.h"
#include "ui/audio/AudioController.h"
#include "ui/particles/CanvasParticles.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scene_kit/SceneStage.h"

namespace {

using Data = MusicTable;
using engine::Color;
using engine::RectTransform;
using engine::Vector2;
using Instrument = engine::InstrumentSynth::Instrument;

constexpr Vector2 kReference{1280, 720};
constexpr Color kBackground{0.80f, 0.74f, 0.98f, 1};
constexpr Color kPanelColour{1, 1, 1, 0.35f};
constexpr Color kGlow{1.0f, 0.88f, 0.35f, 1};

struct Instruments {
    const char* name;
    const char* emoji;
};
// The position in this list is the index passed to ToggleIndex, so it must follow the order of the
// panels. The name also becomes the button object's name, which the manager logs in lower case, as
// in "xylophone".
constexpr Instruments kButtons[] = {
    {"Piano", "\xF0\x9F\x8E\xB9"}, {"Xylophone", "\xF0\x9F\x8E\xB6"}, {"Drum", "\xF0\x9F\xA5\x81"}};

// The outline's alpha decides its width: the default clear colour gives 0, and a visible colour
// gives 6. Shapes that differ within the scene are given different art names, such as Music/Bar0
// and Music/Bar1.
engine::SpritePtr Box(const std::string& art, int width, int height, Color fill, float corner,
                      Color outline = Color::Clear()) {
    engine::ShapeStyle s;
    s.width = width;
    s.height = height;
    s.fill = fill;
    s.cornerRadius = corner;
    s.outline = outline;
    s.outlineWidth = outline.a > 0 ? 6.0f : 0.0f;
    return engine::ArtKit::Current().Shape(s, art);
}

engine::SpritePtr Disc(const std::string& art, int size, Color fill) {
    engine::ShapeStyle s;
    s.kind = engine::ShapeKind::Circle;
    s.width = s.height = size;
    s.fill = fill;
    s.outline = Color(1, 1, 1, 1);
    s.outlineWidth = 8;
    return engine::ArtKit::Current().Shape(s, art);
}

// Makes a picture playable. The sound source sits on the key's own object and stays silent at
// start, and the picture must keep taking touches, which is why only decorations have their
// raycast target switched off.
void AddKey(engine::Image* picture, MusicActivityManager* manager, Instrument instrument, int key) {
    engine::GameObject* object = picture->GetGameObject();
    auto* source = object->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(MusicSounds::Key(instrument, key));
    auto* pianoKey = object->AddComponent<PianoKey>();
    pianoKey->musicActivityManager = manager;
    pianoKey->audioSource = source;
}

engine::GameObject* Panel(const char* name, engine::Transform* content, float x) {
    // The panel is 40 narrower than its slot, which leaves 20 free on each side and so 40 between
    // neighbouring instruments.
    engine::Image* panel = SceneKit::Panel(name, content, {x, 0}, {Data::kPanelWidth - 40, Data::kPanelHeight - 20},
                                           kPanelColour, 40, "Music/Panel");
    // The panel is only a backdrop, so a touch between the keys passes through it.
    panel->SetRaycastTarget(false);
    return panel->GetGameObject();
}

void BuildPiano(engine::Transform* panel, MusicActivityManager* manager) {
    constexpr float kSpacing = 240;
    for (int i = 0; i < int(Data::kScale.size()); ++i) {
        // The 3.5 centres a row of eight: key 0 stands at -840 and key 7 at 840. A scale with
        // another number of notes needs another offset. Keys 220 wide at a spacing of 240 leave
        // gaps of 20.
        const float x = kSpacing * (float(i) - 3.5f);
        engine::Image* key = SceneKit::Picture(
            "PianoKey" + std::to_string(i), panel,
            Box("Music/WhiteKey", 220, 660, Color::White(), 28, Color(0.3f, 0.3f, 0.4f, 1)), {0.5f, 0.5f}, {x, 0});
        // The dot hangs from the key's lower edge, clear of the black keys, and lets touches
        // through so that pressing it plays the key beneath.
        SceneKit::Picture("Dot", key->GetTransform(),
                          Disc("Music/Dot" + std::to_string(i), 90, Data::kRainbow[std::size_t(i)]), {0.5f, 0}, {0, 90})
            ->SetRaycastTarget(false);
        AddKey(key, manager, engine::InstrumentSynth::Program(Data::kPiano), Data::kScale[std::size_t(i)]);
    }
    // The black keys over the upper part of the white ones, made after them so they take the touches there.
    for (std::size_t i = 0; i < Data::kBlackKeys.size(); ++i) {
        const Data::BlackKey& black = Data::kBlackKeys[i];
        // An offset of 3.0 instead of 3.5 moves a black key half a space to the right of the white
        // key it follows: after key 0 it stands at -720, midway between -840 and -600. At 400 high
        // and 130 up it spans -70 to 330, so its top meets the top of the white keys and their
        // lower part stays free.
        const float x = kSpacing * (float(black.after) - 3.0f);
        engine::Image* key = SceneKit::Picture(
            "PianoBlackKey" + std::to_string(i), panel,
            Box("Music/BlackKey", 130, 400, Color(0.16f, 0.15f, 0.2f, 1), 20, Color(0.05f, 0.05f, 0.08f, 1)),
            {0.5f, 0.5f}, {x, 130});
        AddKey(key, manager, engine::InstrumentSynth::Program(Data::kPiano), black.key);
    }
}

void BuildXylophone(engine::Transform* panel, MusicActivityManager* manager) {
    constexpr float kSpacing = 240;
    // The rails are made before the bars so that the bars lie over them. At 1960 wide they reach
    // 980 to each side, 40 past the outer edge of the last bar at 940.
    for (const float y : {180.0f, -180.0f}) {
        SceneKit::Picture("Rail", panel, Box("Music/Rail", 1960, 36, Color(0.55f, 0.36f, 0.22f, 1), 18), {0.5f, 0.5f},
                          {0, y})
            ->SetRaycastTarget(false);
    }
    for (int i = 0; i < int(Data::kScale.size()); ++i) {
        const float x = kSpacing * (float(i) - 3.5f);
        // Bars shorten by 36 for each step, from 680 to 428 for the eighth. Even that one reaches
        // 214 from the middle and so still covers the rails, whose outer edges are at 198.
        const int height = 680 - 36 * i;
        engine::Image* bar =
            SceneKit::Picture("XyloBar" + std::to_string(i), panel,
                              Box("Music/Bar" + std::to_string(i), 200, height, Data::kRainbow[std::size_t(i)], 30),
                              {0.5f, 0.5f}, {x, 0});
        // The xylophone uses the piano's scale and colours, with each note moved by kXyloOctave.
        AddKey(bar, manager, engine::InstrumentSynth::Program(Data::kXylophone),
               Data::kScale[std::size_t(i)] + Data::kXyloOctave);
    }
}

void BuildDrums(engine::Transform* panel, MusicActivityManager* manager) {
    struct Pad {
        float x, y;
        int size;
        Color colour;
        const char* emoji;
    };
    // The pad's position in this table also picks its sound from kDrums, so reordering or adding
    // pads means changing that table with it.
    constexpr Pad kPads[] = {{-700, -60, 460, {0.93f, 0.30f, 0.30f, 1}, "\xF0\x9F\xA5\x81"},
                             {-180, 120, 340, {0.25f, 0.55f, 0.92f, 1}, "\xF0\x9F\xAA\x98"},
                             {250, -150, 340, {0.40f, 0.78f, 0.35f, 1}, "\xF0\x9F\xAA\x98"},
                             {640, 150, 300, {0.98f, 0.78f, 0.20f, 1}, "\xF0\x9F\x94\x94"},
                             {790, -200, 300, {0.70f, 0.45f, 0.90f, 1}, "\xE2\x9C\xA8"}};
    for (int i = 0; i < int(std::size(kPads)); ++i) {
        const Pad& pad = kPads[i];
        engine::Image* drum = SceneKit::Picture("DrumPad" + std::to_string(i), panel,
                                                Disc("Music/Pad" + std::to_string(i), pad.size, pad.colour),
                                                {0.5f, 0.5f}, {pad.x, pad.y});
        // The icon is half the pad's size, so the 460 pad gets one of 230, and it lets touches
        // through to the pad.
        SceneKit::Picture("Icon", drum->GetTransform(), engine::ArtKit::Current().Emoji(pad.emoji, pad.size / 2),
                          {0.5f, 0.5f}, {0, 0})
            ->SetRaycastTarget(false);
        AddKey(drum, manager, engine::InstrumentSynth::Percussion(), Data::kDrums[std::size_t(i)]);
    }
}

// Builds the hidden pattern that the manager's EmitNotes copies for each burst; the pattern itself
// is not played.
engine::ParticleSystem* NoteTemplate(engine::Transform* parent) {
    engine::GameObject* object = RectTransform::CreateObject("NotePS", parent);
    engine::ParticleSettings s;
    // A copy is destroyed after this duration. All six notes start at time 0 and live 1.0 at the
    // longest, so a shorter duration would cut the last ones off.
    s.duration = 1.0;
    s.looping = false;
    s.playOnAwake = false;
    s.rateOverTime = 0;
    s.bursts = {{.time = 0.0, .count = 6}};
    s.startLifetime = {0.7f, 1.0f};
    s.startSpeed = {60, 110};
    s.startSize = {18, 28};
    s.startRotation = {-30, 30};
    s.shape.kind = engine::EmitterShapeKind::Cone;
    s.shape.angle = 35;
    s.colorOverLifetime =
        engine::ColorGradient{{0.0f, Color::White()}, {0.7f, Color::White()}, {1.0f, Color(1, 1, 1, 0)}};
    // White, so each burst takes its colour.
    s.sprite = engine::ArtKit::Current().Picture("musical-note", 64, engine::PictureForm::Silhouette(Color::White()));
    // The emoji stands in when the note picture cannot be had.
    if (!s.sprite) s.sprite = engine::ArtKit::Current().Emoji("\xF0\x9F\x8E\xB5", 64);
    s.sortingOrder = 100;
    auto* system = object->AddComponent<engine::ParticleSystem>();
    system->settings = s;
    object->AddComponent<CanvasParticles>();
    // Copies of an inactive object start inactive too, so EmitNotes has to activate each one
    // before playing it.
    object->SetActive(false);
    return system;
}

void Character(const char* name, const char* emoji, engine::Transform* canvas, Vector2 anchor, Vector2 at,
               Vector2 leftEye, Vector2 rightEye, int pixels) {
    auto& art = engine::ArtKit::Current();
    engine::Image* face = SceneKit::Picture(name, canvas, art.Emoji(emoji, pixels), anchor, at);
    // The eyes' places and lids are drawn for the 140-pixel face.
    const float grow = float(pixels) / 140;
    // A face of 210 pixels gives a factor of 1.5: an eye at -27 moves to -40.5 and the lid grows
    // from 34 to 51.
    leftEye = leftEye * grow;
    rightEye = rightEye * grow;
    auto* blink = face->GetGameObject()->AddComponent<EyeBlinkss>();
    for (const Color& c : Data::kRainbow) blink->eyeColor.push_back(c);
    // The counter gives the first lid to eyeClose1 and the second to eyeClose2.
    int n = 0;
    for (const Vector2 eye : {leftEye, rightEye}) {
        engine::Image* lid = SceneKit::Picture(n == 0 ? "EyeClose1" : "EyeClose2", face->GetTransform(),
                                               Disc("Music/Lid", int(34 * grow), Color::White()), {0.5f, 0.5f}, eye);
        // A lid must not take touches, since the face below it carries the handler. It stays
        // hidden until a blink shows it.
        lid->SetRaycastTarget(false);
        lid->GetGameObject()->SetActive(false);
        (n++ == 0 ? blink->eyeClose1 : blink->eyeClose2) = lid->GetGameObject();
    }
}

}  // namespace

void MusicScene::Build() {
    auto& art = engine::ArtKit::Current();
    const engine::Screen* screen = engine::Screen::Current();
    // Without a current screen, or with equal sides, the landscape layout is used.
    const bool portrait = screen && screen->Height() > screen->Width();
    const Data::Layout& layout = portrait ? Data::kPortrait : Data::kLandscape;
    const SceneStage stage = SceneStage::Build(kName, kBackground, SceneStage::Overlay(layout.match, kReference));
    engine::GameObject* root = stage.root;
    engine::Transform* canvas = stage.canvas;

    // A tap on the sky makes a star.
    engine::GameObject* sky = SceneKit::Object("Sky", canvas, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The sky is made first and fills the canvas, so it lies behind everything and gets just the
    // touches that nothing else takes.
    RectTransform::Of(sky)->StretchToParent();
    // The image is invisible but still needed, as the button has to have a graphic that touches
    // can hit.
    sky->AddComponent<engine::Image>()->SetColor(Color::Clear());
    auto* skyButton = sky->AddComponent<engine::Button>();
    skyButton->SetTransition(engine::Selectable::Transition::None);

    engine::GameObject* controllerObject = RectTransform::CreateObject("MusicActivityManager", canvas);
    auto* manager = controllerObject->AddComponent<MusicActivityManager>();
    manager->audioSource = controllerObject->AddComponent<engine::AudioSource>();
    // The place of a tune in audioFiles is the number its button passes to
    // OnPianoMusicButtonClicked.
    for (int tune = 0; tune < MusicSounds::kTunes; ++tune) manager->audioFiles.push_back(MusicSounds::Tune(tune));
    for (const Color& c : Data::kRainbow) manager->colors.push_back(c);
    engine::GameObject* audioObject = engine::GameObject::Create("AudioController", root->GetTransform());
    auto* audio = audioObject->AddComponent<AudioController>();
    audio->audioData = MusicSounds::Tags();
    manager->AudioController = audio;
    skyButton->OnClick().Add([ref = engine::Ref<MusicActivityManager>(manager)] {
        if (ref) ref->ShowStarPS();
    });

    // The three instruments side by side in one view, drawn smaller than their own units.
    engine::GameObject* view =
        SceneKit::Object("ScrollView", canvas, {0.5f, 0.5f}, {0, layout.viewY}, {Data::kViewWidth, Data::kPanelHeight});
    view->GetTransform()->SetLocalScale({layout.viewScale, layout.viewScale, 1});
    view->AddComponent<engine::RectMask2D>();
    // The content starts where the manager's Awake puts it, on the piano. Its three slots are
    // centred at minus one panel width, 0 and plus one, so moving the content right shows the
    // piano and moving it left shows the drums, the direction ZoneOf counts in.
    engine::GameObject* content = SceneKit::Object("Content", view->GetTransform(), {0.5f, 0.5f}, {Data::kPianoX, 0},
                                                   {3 * Data::kPanelWidth, Data::kPanelHeight});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetContent(RectTransform::Of(content));
    scroll->SetViewport(RectTransform::Of(view));
    scroll->SetVertical(false);
    // The instruments change by their buttons: a glide over the keys plays them and moves nothing.
    scroll->SetHorizontal(false);
    manager->contentScroller = scroll;
    engine::GameObject* piano = Panel("PianoPanel", content->GetTransform(), -Data::kPanelWidth);
    engine::GameObject* xylo = Panel("XyloPanel", content->GetTransform(), 0);
    engine::GameObject* drums = Panel("DrumPanel", content->GetTransform(), Data::kPanelWidth);
    BuildPiano(piano->GetTransform(), manager);
    BuildXylophone(xylo->GetTransform(), manager);
    BuildDrums(drums->GetTransform(), manager);
    // ToggleIndex uses its button number as the index here, so the order has to match kButtons.
    manager->activitiesParent = {piano, xylo, drums};

    // The instrument buttons over the view, each with its highlight.
    for (int i = 0; i < 3; ++i) {
        // Subtracting 1 centres the three buttons: they stand at minus one gap, 0 and plus one
        // gap.
        const Vector2 at{layout.buttonGap * float(i - 1), layout.buttonY};
        // The glow is made before its button so that it lies behind it. Being 30 larger, it shows
        // as a rim of 15 around the picture, and the manager's Update shows just the one for the
        // zone in view.
        engine::Image* glow =
            SceneKit::Picture(std::string(kButtons[i].name) + "Glow", canvas,
                              Disc("Music/Glow", layout.buttonPixels + 30, kGlow), layout.buttonAnchor, at);
        glow->SetRaycastTarget(false);
        manager->scrollerBgs.emplace_back(glow->GetGameObject());
        engine::Button* button = SceneKit::PictureButton(
            kButtons[i].name, canvas, art.Emoji(kButtons[i].emoji, layout.buttonPixels), layout.buttonAnchor, at);
        button->OnClick().Add([ref = engine::Ref<MusicActivityManager>(manager), i] {
            if (ref) ref->ToggleIndex(i);
        });
        manager->scrollerBtns.emplace_back(button->GetGameObject());
    }

    // The bottom row: characters in the corners, the vents, the tune buttons in the middle.
    for (int tune = 0; tune < MusicSounds::kTunes; ++tune) {
        // One picture for each tune: kTunes must not exceed the three entries here, and the offset
        // of 1 below also centres a row of three.
        const char* emoji[] = {"\xE2\xAD\x90", "\xF0\x9F\x90\x91", "\xF0\x9F\x8E\x89"};
        engine::Button* button = SceneKit::PictureButton("Tune" + std::to_string(tune + 1), canvas,
                                                         art.Emoji(emoji[tune], layout.tunePixels), layout.tuneAnchor,
                                                         {layout.tuneGap * float(tune - 1), layout.tuneY});
        button->OnClick().Add([ref = engine::Ref<MusicActivityManager>(manager), tune] {
            if (ref) ref->OnPianoMusicButtonClicked(tune);
        });
    }
    // The side doubles as the horizontal anchor, 0 for the left edge and 1 for the right, and the
    // inset changes sign so that both vents stand equally far inside.
    for (int side = 0; side < 2; ++side) {
        engine::Button* vent = SceneKit::PictureButton(
            side == 0 ? "VentLeft" : "VentRight", canvas, art.Emoji("\xF0\x9F\x93\xA2", layout.tunePixels),
            {float(side), 0}, {side == 0 ? layout.ventX : -layout.ventX, layout.cornerY});
        // Either vent button sets off a burst at both vents, because ShowNotePS goes through the
        // whole ventObjects list.
        vent->OnClick().Add([ref = engine::Ref<MusicActivityManager>(manager)] {
            if (ref) ref->ShowNotePS();
        });
        manager->ventObjects.emplace_back(vent->GetGameObject());
    }
    const float inset = layout.characterInset;
    // The eye places are offsets from the middle of a 140-pixel face; Character scales them to the
    // layout's size.
    Character("Bear", "\xF0\x9F\x90\xBB", canvas, {0, 0}, {inset, inset}, {-27, 10}, {27, 10}, layout.characterPixels);
    Character("Rabbit", "\xF0\x9F\x90\xB0", canvas, {1, 0}, {-inset, inset}, {-25, 0}, {25, 0}, layout.characterPixels);

    engine::Button* back = SceneKit::BackButton(canvas);
    // The place is scaled along with the button, so the margin to the corner shrinks in the same
    // proportion.
    if (layout.backScale != 1) {
        back->GetTransform()->SetLocalScale({layout.backScale, layout.backScale, 1});
        RectTransform::Of(back->GetGameObject())->SetAnchoredPosition(SceneKit::kBackPlace * layout.backScale);
    }
    manager->backbutton = back;

    engine::ShapeStyle star;
    star.kind = engine::ShapeKind::Star;
    star.width = star.height = 90;
    star.fill = Color::White();
    engine::Image* starTemplate =
        SceneKit::Picture("Star", canvas, art.Shape(star, "Music/Star"), {0.5f, 0.5f}, {0, 0});
    starTemplate->SetRaycastTarget(false);
    // The star is a hidden pattern in the same way as the notes: it is handed to the StarAnimator
    // and not shown itself.
    starTemplate->GetGameObject()->SetActive(false);
    auto* stars = canvas->GetGameObject()->AddComponent<StarAnimator>();
    stars->image = starTemplate;
    stars->colors = manager->colors;
    manager->startAnimator = stars;
    manager->notePS = NoteTemplate(canvas);

    SceneSystems::Place(root->GetTransform());
    // Activation waits until the lists are filled, because the manager's Awake reads the first
    // panel, the first button and the scroll view.
    root->SetActive(true);
    // The pulse takes each vent's present scale as its base, so it starts once, after the vents
    // have been placed and sized.
    manager->AnimateVentObjects();
}
