/*
 * Lays out the item screen and the listening screen from a Layout chosen by the window's shape.
 * Current picks the wide or the tall table, and the two Build functions place their objects from
 * it, measured from the middle of the parent unless an anchor says otherwise. They return structs
 * of raw pointers into the object tree for other code to wire up, and they attach no behaviour
 * themselves. Creation order matters where pictures overlap, as with the two rings.
 */
#include "letters_speech/speech_practice/SpeechScreens.h"

#include <algorithm>

#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/scene_kit/SceneStage.h"
#include "ui/scene_kit/SceneKit.h"

namespace {

constexpr engine::Vector2 kMiddle{0.5f, 0.5f};
constexpr engine::Color kRim{0.36f, 0.55f, 0.95f, 1};
constexpr engine::Color kInk{0.2f, 0.25f, 0.45f, 1};
constexpr float kRoundButton = 132;
constexpr float kRingSize = 300;

// Values follow the field order of Layout, so a new field must be added to both tables in the same
// place. Positions are offsets from the centre with y growing upwards: the wide item sits at (170,
// 70) and its word at (170, -205), which is 275 lower.
const SpeechScreens::Layout kWide{{0, 60}, 420, {-400, -20}, 400, {170, 70}, {170, -205}, {170, 250}, {170, -20}, 300};
const SpeechScreens::Layout kTall{{0, 200}, 560, {0, 560}, 480, {0, -120}, {0, -420}, {0, -160}, {0, -520}, 310};

engine::Button* Round(const std::string& name, engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 at,
                      const char* emoji) {
    SceneKit::RoundStyle style;
    style.size = kRoundButton;
    style.rim = kRim;
    return SceneKit::RoundButton(name, parent, emoji, anchor, at, style);
}

}  // namespace

// A missing screen or a square window gives the wide layout, because only a height strictly
// greater than the width selects the tall one. The reference points to a constant table and stays
// valid.
const SpeechScreens::Layout& SpeechScreens::Current() {
    const engine::Screen* screen = engine::Screen::Current();
    return screen && screen->Height() > screen->Width() ? kTall : kWide;
}

// Raises the height to at least 1.7 times the font size and leaves the width alone. The item word
// asks for 90 at size 54 and gets 91.8; the prompt asks for 110 at size 70 and gets 119.
engine::Text* SpeechScreens::Label(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                   engine::Vector2 size, const std::string& text, int fontSize) {
    // A line needs room above and below its letters, or the text shows nothing.
    size.y = std::max(size.y, fontSize * 1.7f);
    engine::GameObject* object = SceneKit::Object(name, parent, kMiddle, position, size);
    SceneKit::LabelStyle style{fontSize, kInk};
    return SceneKit::AddLabel(object, text, style);
}

SpeechScreens::ItemScreen SpeechScreens::BuildItemScreen(engine::Transform* canvas, const Layout& layout,
                                                         const std::string& art) {
    ItemScreen item;
    item.screen = SceneKit::Object("MainScreen", canvas, kMiddle, {0, 0}, {1280, 720});
    engine::Transform* screen = item.screen->GetTransform();
    item.show =
        Presenter::Build("ShowPresenter", screen, layout.presenter, layout.presenterSize, Presenter::Gesture::Point);
    item.clap =
        Presenter::Build("ClapPresenter", screen, layout.presenter, layout.presenterSize, Presenter::Gesture::Clap);
    // The clapping pose stands on the same spot as the showing pose, so it starts hidden to keep
    // the two from overlapping.
    item.clap.figure->SetActive(false);

    // Raycasts are off for the card and the item picture, so decoration does not take touches
    // meant for the buttons.
    SceneKit::Panel("ItemCard", screen, layout.item, {420, 420}, {1, 1, 1, 0.9f}, 60, art + "/Card")
        ->SetRaycastTarget(false);
    // The card and the sprite are siblings of this object, not children, so scaling it affects
    // only what is placed under `parent`.
    item.pulsing = SceneKit::Object("TargetObject", screen, kMiddle, layout.item, {400, 400});
    item.parent =
        SceneKit::Object("ItemParent", item.pulsing->GetTransform(), kMiddle, {0, 0}, {10, 10})->GetTransform();
    item.targetSprite =
        SceneKit::Object("TargetSprite", screen, kMiddle, layout.item, {300, 300})->AddComponent<engine::Image>();
    item.targetSprite->SetPreserveAspect(true);
    item.targetSprite->SetRaycastTarget(false);
    item.targetText = Label("TargetText", screen, layout.word, {1040, 90}, "", 54);

    // Beside the card, clear of the text under it.
    item.previous = Round("PreviousButton", screen, kMiddle, {layout.item.x - layout.navigationX, layout.item.y},
                          "\xE2\x97\x80\xEF\xB8\x8F");
    // In the wide layout the buttons are centred at x = 170 - 300 = -130 and 170 + 300 = 470. The
    // card reaches 210 to each side, from -40 to 380, and a button 66, which leaves a gap of 24.
    item.next = Round("NextButton", screen, kMiddle, {layout.item.x + layout.navigationX, layout.item.y},
                      "\xE2\x96\xB6\xEF\xB8\x8F");
    // Parented to the canvas and not to the item screen, so hiding `item.screen` does not hide
    // this button.
    item.back = SceneKit::BackButton(canvas);
    return item;
}

SpeechScreens::ListenScreen SpeechScreens::BuildListenScreen(engine::Transform* canvas, const Layout& layout,
                                                             const std::string& art) {
    auto& kit = engine::ArtKit::Current();
    ListenScreen listen;
    listen.screen = SceneKit::Object("TargetScreen", canvas, kMiddle, {0, 0}, {1280, 720});
    engine::Transform* screen = listen.screen->GetTransform();
    listen.pose =
        Presenter::Build("ListenPresenter", screen, layout.presenter, layout.presenterSize, Presenter::Gesture::Listen);
    listen.targetText = Label("SayText", screen, layout.prompt, {1000, 110}, "", 70);

    // One style serves both rings. The pale one is made first and lies beneath; only the fill
    // colour changes for the green one, so size and thickness match exactly.
    engine::ShapeStyle ring;
    ring.kind = engine::ShapeKind::Ring;
    ring.width = ring.height = static_cast<int>(kRingSize);
    ring.innerRatio = 0.82f;
    ring.fill = {0.85f, 0.88f, 0.95f, 1};
    SceneKit::Picture("RingBack", screen, kit.Shape(ring, art + "/RingBack"), kMiddle, layout.ring)
        ->SetRaycastTarget(false);
    ring.fill = {0.3f, 0.75f, 0.45f, 1};
    listen.loader = SceneKit::Picture("Loader", screen, kit.Shape(ring, art + "/Ring"), kMiddle, layout.ring);
    // Radial filling lets the ring be drawn in part. SpeechTargetView sets the fill amount from 1
    // down to 0 as the time runs out.
    listen.loader->SetType(engine::Image::Type::Filled);
    listen.loader->SetFillMethod(engine::Image::FillMethod::Radial360);
    listen.loader->SetRaycastTarget(false);
    engine::Image* microphone = SceneKit::Picture("Microphone", screen, kit.Emoji("\xF0\x9F\x8E\xA4", 130), kMiddle,
                                                  {layout.ring.x, layout.ring.y + 25});
    microphone->SetRaycastTarget(false);
    listen.picture = microphone;
    listen.pictures = SceneKit::Object("ListenPictures", screen, kMiddle, layout.ring, {10, 10})->GetTransform();
    listen.timer = Label("Timer", screen, {layout.ring.x, layout.ring.y - 85}, {200, 70}, "", 54);
    // Sound waves beside the microphone while it listens.
    for (float side : {-1.0f, 1.0f}) {
        // `side` is -1 and then 1, which puts the waves 220 left and right of the ring's centre: x
        // = -50 and 390 in the wide layout.
        engine::Image* wave =
            SceneKit::Picture(side < 0 ? "WaveLeft" : "WaveRight", screen, kit.Emoji("\xF0\x9F\x94\x8A", 80), kMiddle,
                              {layout.ring.x + side * 220, layout.ring.y});
        wave->SetRaycastTarget(false);
        // A negative x scale mirrors the left picture, so both waves face away from each other
        // symmetrically.
        if (side < 0) wave->GetTransform()->SetLocalScale({-1, 1, 1});
        listen.anims.push_back(wave->GetGameObject());
    }
    listen.back = SceneKit::BackButton(screen, "ListenBackButton");
#ifndef NDEBUG
    // Test buttons, only in debug builds: they force a right answer or a miss.
    listen.correct = Round("CorrectButton", screen, {1, 0}, {-250, 96}, "\xE2\x9C\x85");
    listen.wrong = Round("WrongButton", screen, {1, 0}, {-96, 96}, "\xE2\x9D\x8C");
#endif
    // With NDEBUG defined, `correct` and `wrong` stay null, so users of this struct must test
    // them.
    return listen;
}
