/*
 * Builds the whole music scene in code: the note pool, the picker, one playing phase with four
 * instrument panels, the result and the controller that ties them together. Build picks a layout
 * by the screen's shape and calls one builder per part; each instrument builder makes its keys and
 * passes them to AddKey, which enters them in the manager, the intro and the tutorial data.
 * Choices, panels and tutorial entries must keep one order, since an instrument is known by its
 * number. The root is switched on last, when the references between the parts are set.
 */
#include "arrangement_games/kids_music/KidsMusicScene.h"

#include <algorithm>
#include <string>

#include "activity_framework/SceneSystems.h"
#include "activity_framework/overlay/GameHUDBuilder.h"
#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "activity_framework/tracking/CheckingActivityName.h"
#include "arrangement_games/kids_music/AnimateOnStart.h"
#include "arrangement_games/kids_music/AudioSourcePool.h"
#include "arrangement_games/kids_music/DrumCommonButton.h"
#include "arrangement_games/kids_music/DrumManager.h"
#include "arrangement_games/kids_music/GuitarCommonKeyButton.h"
#include "arrangement_games/kids_music/Guitarmanager.h"
#include "arrangement_games/kids_music/KidsMusicActivityPhase.h"
#include "arrangement_games/kids_music/KidsMusicGameController.h"
#include "arrangement_games/kids_music/KidsMusicResultPhase.h"
#include "arrangement_games/kids_music/KidsMusicSelectionPhase.h"
#include "arrangement_games/kids_music/KidsMusicSounds.h"
#include "arrangement_games/kids_music/KidsMusicTable.h"
#include "arrangement_games/kids_music/KidsMusicTutorialManager.h"
#include "arrangement_games/kids_music/PianoCommonKeyButton.h"
#include "arrangement_games/kids_music/PianoManager.h"
#include "arrangement_games/kids_music/XylophoneCommonKeyButton.h"
#include "arrangement_games/kids_music/XylophoneManager.h"
#include "engine/art/ArtKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/particles/CanvasParticles.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scene_kit/SceneStage.h"
#include "ui/transitions/SceneLoadingEffect.h"

namespace {

using namespace com::Merrowin::KidsMusic;
using Data = KidsMusicTable;
using engine::Color;
using engine::RectTransform;
using engine::Vector2;

constexpr Color kKeyEdge{0.30f, 0.30f, 0.42f, 1};
constexpr Color kLitKey{1.0f, 0.93f, 0.55f, 1};
constexpr Color kGold{0.96f, 0.70f, 0.12f, 1};
constexpr Color kWood{0.80f, 0.48f, 0.22f, 1};
constexpr Color kDarkWood{0.45f, 0.26f, 0.13f, 1};
constexpr Color kString{0.86f, 0.88f, 0.92f, 1};
constexpr double kNotesBobSeconds = 0.9;

// Sizes are cut to whole pixels, so a key 187.5 wide is drawn 187 wide, and a clear outline brings
// its width down to 0 whatever was passed. Callers put P or L in the name where the size depends
// on the layout.
engine::SpritePtr Box(const std::string& art, Vector2 size, Color fill, float corner, Color outline = Color::Clear(),
                      float outlineWidth = 6) {
    engine::ShapeStyle s;
    s.width = static_cast<int>(size.x);
    s.height = static_cast<int>(size.y);
    s.fill = fill;
    s.cornerRadius = corner;
    s.outline = outline;
    s.outlineWidth = outline.a > 0 ? outlineWidth : 0.0f;
    return engine::ArtKit::Current().Shape(s, art);
}

engine::SpritePtr Disc(const std::string& art, float size, Color fill, Color rim = Color::Clear(),
                       float rimWidth = 10) {
    engine::ShapeStyle s;
    s.kind = engine::ShapeKind::Circle;
    s.width = s.height = static_cast<int>(size);
    s.fill = fill;
    s.outline = rim;
    s.outlineWidth = rim.a > 0 ? rimWidth : 0.0f;
    return engine::ArtKit::Current().Shape(s, art);
}

// A picture that lets touches through. Parts laid over a key, such as its dot or icon, must not
// take the touch, or the key under them would miss it.
engine::Image* Decor(const std::string& name, engine::Transform* parent, engine::SpritePtr sprite, Vector2 at) {
    engine::Image* image = SceneKit::Picture(name, parent, std::move(sprite), {0.5f, 0.5f}, at);
    image->SetRaycastTarget(false);
    return image;
}

// Fills its parent and starts off, so phases and panels stay unseen until something switches them
// on; for the chosen panel that is the playing phase's StartPhase.
engine::GameObject* PhaseObject(const char* name, engine::Transform* canvas) {
    engine::GameObject* object = SceneKit::Object(name, canvas, {0.5f, 0.5f}, {0, 0}, {0, 0});
    RectTransform::Of(object)->StretchToParent();
    object->SetActive(false);
    return object;
}

// A key starts hidden and shrunk: the panel's intro pops it in.
void Hide(engine::GameObject* key) {
    key->GetTransform()->SetLocalScale({0, 0, 0});
    key->SetActive(false);
}

// Copies of this burst of notes rise from a key as it sounds.
engine::GameObject* NoteEffect(engine::Transform* canvas) {
    engine::GameObject* object = RectTransform::CreateObject("KeyNoteEffect", canvas);
    engine::ParticleSettings s;
    s.duration = 1.0;
    s.looping = false;
    s.playOnAwake = true;
    // A rate of 0 leaves the burst as the one source of notes: five at time 0, living at most 1.2
    // seconds, so they are gone before EndPress has the copy destroyed after 2.
    s.rateOverTime = 0;
    s.bursts = {{.time = 0.0, .count = 5}};
    s.startLifetime = {0.8f, 1.2f};
    s.startSpeed = {120, 200};
    s.startSize = {40, 60};
    s.startRotation = {-30, 30};
    s.shape.kind = engine::EmitterShapeKind::Cone;
    s.shape.angle = 35;
    // Purple turns to pink by 0.7 of a note's life, then the alpha alone falls to 0, so notes fade
    // out instead of vanishing.
    s.colorOverLifetime = engine::ColorGradient{{0.0f, Color(0.55f, 0.30f, 0.85f, 1)},
                                                {0.7f, Color(0.95f, 0.35f, 0.55f, 1)},
                                                {1.0f, Color(0.95f, 0.35f, 0.55f, 0)}};
    auto& art = engine::ArtKit::Current();
    s.sprite = art.Picture("musical-note", 64, engine::PictureForm::Silhouette(Color::White()));
    if (!s.sprite) s.sprite = art.Emoji("\xF0\x9F\x8E\xB5", 64);
    s.sortingOrder = 100;
    object->AddComponent<engine::ParticleSystem>()->settings = s;
    object->AddComponent<CanvasParticles>();
    // Off, because this is only the template: EndPress switches on each copy, and playOnAwake then
    // starts it.
    object->SetActive(false);
    return object;
}

// The panel of one instrument, with its manager and its intro.
template <class Manager>
Manager* Panel(const char* name, engine::Transform* play, const Data::Layout& l, AudioSourcePool* pool,
               AnimateOnStart*& intro) {
    // Makes the parts the instruments share. The manager is returned and the intro comes back
    // through the reference parameter; both are still without keys, which the caller adds.
    engine::GameObject* panel = PhaseObject(name, play);
    Decor("Stage", panel->GetTransform(),
          Box(std::string("KidsMusic/Stage") + (l.portrait ? "P" : "L"), {l.area.x + 60, l.area.y + 60}, Data::kStage,
              48),
          l.centre);
    auto* manager = panel->AddComponent<Manager>();
    manager->_audioSourcePool = pool;
    intro = panel->AddComponent<AnimateOnStart>();
    return manager;
}

// Enters one key in three lists at once, so the same index means the same key for the manager, the
// intro and the tutorial. The key ends up hidden, ready for the intro to bring it in.
void AddKey(BaseMusicManager* manager, AnimateOnStart* intro, KidsMusicTutorialData& tutorial,
            BaseMusicButton* button) {
    manager->_keys.emplace_back(button);
    intro->animatingObjects.emplace_back(button->GetGameObject());
    tutorial._keyList.emplace_back(button->GetTransform());
    Hide(button->GetGameObject());
}

engine::GameObject* BuildPiano(engine::Transform* play, const Data::Layout& l, AudioSourcePool* pool,
                               KidsMusicTutorialData& tutorial) {
    AnimateOnStart* intro = nullptr;
    auto* manager = Panel<PianoManager>("PianoPanel", play, l, pool, intro);
    engine::Transform* panel = manager->GetTransform();
    const int n = static_cast<int>(Data::kPianoKeys.size());
    const float step = (l.portrait ? l.area.y : l.area.x) / float(n);
    const Vector2 size = l.portrait ? Vector2{l.area.x, step - 8} : Vector2{step - 10, l.area.y};
    const std::string shape = l.portrait ? "P" : "L";
    auto normal = Box("KidsMusic/WhiteKey" + shape, size, Color::White(), 22, kKeyEdge);
    // Same size as the normal sprite, with only the colours and the edge changed, so a key keeps
    // its shape when it lights up.
    auto lit = Box("KidsMusic/LitKey" + shape, size, kLitKey, 22, kGold, 8);
    for (int i = 0; i < n; ++i) {
        // Centre of key i, measured from the middle of the area. With 8 keys over 1600 the step is
        // 200, so key 0 sits at 100 - 800 = -700 and key 7 at 1500 - 800 = 700.
        const float offset = step * (float(i) + 0.5f) - (l.portrait ? l.area.y : l.area.x) / 2;
        const Vector2 at =
            l.portrait ? Vector2{l.centre.x, l.centre.y + offset} : Vector2{l.centre.x + offset, l.centre.y};
        engine::Image* image = SceneKit::Picture("PianoKey" + std::to_string(i), panel, normal, {0.5f, 0.5f}, at);
        // The dot's centre is 60 in from the key's left end in portrait and 60 up from its bottom
        // in landscape.
        const Vector2 dot = l.portrait ? Vector2{-size.x / 2 + 60, 0} : Vector2{0, -size.y / 2 + 60};
        // The colour is taken by key number, so kRainbow needs at least as many entries as there
        // are keys.
        Decor("Dot", image->GetTransform(),
              Disc("KidsMusic/Dot" + std::to_string(i), 56, Data::kRainbow[std::size_t(i)]), dot);
        auto* key = image->GetGameObject()->AddComponent<PianoCommonKeyButton>();
        key->_audioClip = KidsMusicSounds::Piano(Data::kPianoKeys[std::size_t(i)]);
        key->KeyImage = image;
        key->NormalSprite = normal;
        key->ClickedSprite = lit;
        AddKey(manager, intro, tutorial, key);
    }
    tutorial.type = KidsMusicTutorialData::kKeys;
    return manager->GetGameObject();
}

engine::GameObject* BuildDrums(engine::Transform* play, const Data::Layout& l, AudioSourcePool* pool,
                               KidsMusicTutorialData& tutorial) {
    AnimateOnStart* intro = nullptr;
    auto* manager = Panel<DrumManager>("DrumPanel", play, l, pool, intro);
    // Matches the scale Bounce returns to; with any other value a pad would change its size for
    // good on the first press.
    intro->ScaleValue = {DrumCommonButton::kRestingScale, DrumCommonButton::kRestingScale, 1};
    auto& art = engine::ArtKit::Current();
    for (std::size_t i = 0; i < Data::kPads.size(); ++i) {
        // A pad of size 210 is drawn 210 / 0.7 = 300 wide; at the resting scale of 0.7 it shows at
        // 210 again, and a press dips it to 0.65 of 300, which is 195.
        const Data::Pad& pad = Data::kPads[i];
        // Drawn at the size it shows at its resting scale.
        const float drawn = pad.size / DrumCommonButton::kRestingScale;
        const Vector2 at = (l.portrait ? pad.portrait : pad.landscape) + l.centre;
        engine::Image* image = SceneKit::Picture(
            "DrumPad" + std::to_string(i), manager->GetTransform(),
            Disc("KidsMusic/Pad" + std::to_string(i), drawn, pad.colour, Color::White(), 16), {0.5f, 0.5f}, at);
        Decor("Skin", image->GetTransform(),
              Disc("KidsMusic/Skin" + std::to_string(i), drawn * 0.72f, Color(1, 1, 1, 0.35f)), {0, 0});
        Decor("Icon", image->GetTransform(), art.Emoji(pad.emoji, static_cast<int>(drawn * 0.42f)), {0, 0});
        auto* button = image->GetGameObject()->AddComponent<DrumCommonButton>();
        button->_audioClip = KidsMusicSounds::Drum(pad.key);
        AddKey(manager, intro, tutorial, button);
    }
    tutorial.type = 1;
    return manager->GetGameObject();
}

// Lays the guitar out along one axis with 0 at the middle of the area: the body at the negative
// end, the neck at the positive end. Only the last step, place, turns such a position into x and
// y.
engine::GameObject* BuildGuitar(engine::Transform* play, const Data::Layout& l, AudioSourcePool* pool,
                                KidsMusicTutorialData& tutorial) {
    AnimateOnStart* intro = nullptr;
    auto* manager = Panel<Guitarmanager>("GuitarPanel", play, l, pool, intro);
    engine::Transform* panel = manager->GetTransform();
    // Along the guitar: the neck's way, left to right in landscape, bottom to top in portrait.
    const float length = l.portrait ? l.area.y : l.area.x;
    const float across = l.portrait ? l.area.x : l.area.y;
    // along runs from -length / 2 to length / 2 and side is the distance from the middle line;
    // portrait swaps the two axes.
    auto place = [&](float along, float side) {
        return l.portrait ? Vector2{l.centre.x + side, l.centre.y + along}
                          : Vector2{l.centre.x + along, l.centre.y + side};
    };
    const std::string shape = l.portrait ? "P" : "L";
    // A chunky cartoon guitar: strings a finger can find, on a neck as wide as they need and a body wider
    // still, the body's end at the area's end.
    const float strings = std::min(across, Data::kGuitarStringsAcross);
    // Take length 1600 and across 700: the bout is min(700, 1088) = 700 and its centre -800 + 350
    // = -450, which puts its outer edge exactly at the area's end. The waist is then at -450 + 315
    // = -135, the bridge at -450 - 140 = -590, and the neck is 800 + 135 = 935 long.
    const float bout = std::min(across, length * 0.68f);
    const float boutAt = -length / 2 + bout / 2;
    const float waistAt = boutAt + bout * 0.45f;
    const float bridgeAt = boutAt - bout * 0.2f;
    const float neckLength = length / 2 - waistAt;
    const Vector2 neckSize = l.portrait ? Vector2{strings * 0.92f, neckLength} : Vector2{neckLength, strings * 0.92f};
    // The neck starts at the waist, which is also the upper bout's centre, so body and neck
    // overlap and no gap shows between them.
    engine::Image* neck = Decor("Neck", panel, Box("KidsMusic/Neck" + shape, neckSize, kDarkWood, 18),
                                place(waistAt + neckLength / 2, 0));
    for (int fret = 1; fret <= 3; ++fret) {
        // Frets are children of the neck and measured from its centre: the three fall at 0.25, 0
        // and -0.25 of its length, for a neck of 935 at about 234, 0 and -234.
        const float along = neckLength * (0.5f - 0.25f * float(fret));
        const Vector2 size = l.portrait ? Vector2{neckSize.x - 12, 8} : Vector2{8, neckSize.y - 12};
        Decor("Fret", neck->GetTransform(), Box("KidsMusic/Fret" + shape, size, Color(0.85f, 0.75f, 0.45f, 1), 4),
              l.portrait ? Vector2{0, along} : Vector2{along, 0});
    }
    Decor("LowerBout", panel, Disc("KidsMusic/LowerBout" + shape, bout, kWood, kDarkWood, 10), place(boutAt, 0));
    Decor("UpperBout", panel, Disc("KidsMusic/UpperBout" + shape, bout * 0.9f, kWood, kDarkWood, 10),
          place(waistAt, 0));
    engine::Image* hole =
        Decor("SoundHole", panel, Disc("KidsMusic/SoundHole" + shape, bout * 0.32f, kDarkWood, kGold, 8),
              place(boutAt + bout * 0.22f, 0));
    const Vector2 bridgeSize = l.portrait ? Vector2{strings * 0.8f, 34} : Vector2{34, strings * 0.8f};
    Decor("Bridge", panel, Box("KidsMusic/Bridge" + shape, bridgeSize, kDarkWood, 12), place(bridgeAt, 0));
    // NoteEffectParent reads this, so the notes of all strings rise from the hole.
    manager->keyNotePosition = hole->GetTransform();
    const int n = static_cast<int>(Data::kGuitarKeys.size());
    const float step = strings / float(n);
    // Each band is a full step wide, so neighbours touch and a sliding finger passes from one
    // string to the next without a dead strip.
    const Vector2 hit = l.portrait ? Vector2{step, length} : Vector2{length, step};
    // From the bridge to the end of the neck.
    const float lineLength = length / 2 - bridgeAt;
    // With length 1600 and the bridge at -590 the line is 800 + 590 = 1390 long and its middle is
    // (800 - 590) / 2 = 105, so it spans -590 to 800.
    const float lineMiddle = (length / 2 + bridgeAt) / 2;
    const Vector2 line = l.portrait ? Vector2{14, lineLength} : Vector2{lineLength, 14};
    auto normal = Box("KidsMusic/String" + shape, line, kString, 7);
    auto lit = Box("KidsMusic/LitString" + shape, line, kGold, 7);
    for (int i = 0; i < n; ++i) {
        const float side = step * (float(i) + 0.5f) - strings / 2;
        engine::GameObject* string =
            SceneKit::Object("GuitarString" + std::to_string(i), panel, {0.5f, 0.5f}, place(0, side), hit);
        // The whole band round the string takes the finger; only the line shows.
        string->AddComponent<engine::Image>()->SetColor(Color::Clear());
        // The band is centred on the area but the line is not, so the line is shifted within its
        // band.
        const Vector2 lineAt = l.portrait ? Vector2{0, lineMiddle} : Vector2{lineMiddle, 0};
        engine::Image* image = Decor("Line", string->GetTransform(), normal, lineAt);
        auto* key = string->AddComponent<GuitarCommonKeyButton>();
        key->_audioClip = KidsMusicSounds::Guitar(Data::kGuitarKeys[std::size_t(i)]);
        // The line, not the band: a sprite set on the clear band would not be seen.
        key->KeyImage = image;
        key->NormalSprite = normal;
        key->ClickedSprite = lit;
        AddKey(manager, intro, tutorial, key);
    }
    tutorial.type = KidsMusicTutorialData::kKeys;
    return manager->GetGameObject();
}

engine::GameObject* BuildXylophone(engine::Transform* play, const Data::Layout& l, AudioSourcePool* pool,
                                   KidsMusicTutorialData& tutorial) {
    AnimateOnStart* intro = nullptr;
    auto* manager = Panel<XylophoneManager>("XylophonePanel", play, l, pool, intro);
    constexpr float kRest = XylophoneCommonKeyButton::kRestingScale;
    // The bars below are enlarged by 1 / kRest, so the intro has to leave them at kRest for them
    // to show at their planned size.
    intro->ScaleValue = {kRest, kRest, 1};
    engine::Transform* panel = manager->GetTransform();
    const std::string shape = l.portrait ? "P" : "L";
    const float length = l.portrait ? l.area.y : l.area.x;
    const float across = l.portrait ? l.area.x : l.area.y;
    // The rails lie 0.27 of the breadth either side of the middle: for 700 across, at -189 and
    // 189.
    for (const float side : {-0.27f, 0.27f}) {
        const Vector2 size = l.portrait ? Vector2{30, length} : Vector2{length, 30};
        const Vector2 at = l.portrait ? Vector2{l.centre.x + side * across, l.centre.y}
                                      : Vector2{l.centre.x, l.centre.y + side * across};
        Decor("Rail", panel, Box("KidsMusic/Rail" + shape, size, kDarkWood, 15), at);
    }
    const int n = static_cast<int>(Data::kXylophoneKeys.size());
    const float step = length / float(n);
    for (int i = 0; i < n; ++i) {
        // Low notes are the long bars; each is drawn at the size it shows at its resting scale.
        const float barLength = across * (0.98f - 0.05f * float(i)) / kRest;
        // On the screen bar 0 takes 0.98 of the breadth and bar 7 takes 0.63: for 700 across, 686
        // and 441. Each bar loses another 0.05, so the share stays above 0 only up to index 19.
        // The 14 is the gap as it shows, because the resting scale undoes the division.
        const float barWidth = (step - 14) / kRest;
        const Vector2 size = l.portrait ? Vector2{barLength, barWidth} : Vector2{barWidth, barLength};
        const float offset = step * (float(i) + 0.5f) - length / 2;
        const Vector2 at =
            l.portrait ? Vector2{l.centre.x, l.centre.y + offset} : Vector2{l.centre.x + offset, l.centre.y};
        engine::Image* image = SceneKit::Picture("XyloBar" + std::to_string(i), panel,
                                                 Box("KidsMusic/Bar" + shape + std::to_string(i), size,
                                                     Data::kRainbow[std::size_t(i)], 26, Color(1, 1, 1, 0.8f), 8),
                                                 {0.5f, 0.5f}, at);
        for (const float end : {-0.36f, 0.36f}) {
            const Vector2 pin = l.portrait ? Vector2{end * size.x, 0} : Vector2{0, end * size.y};
            Decor("Pin", image->GetTransform(), Disc("KidsMusic/Pin", 26, Color(0.92f, 0.92f, 0.95f, 1)), pin);
        }
        auto* bar = image->GetGameObject()->AddComponent<XylophoneCommonKeyButton>();
        bar->_audioClip = KidsMusicSounds::Xylophone(Data::kXylophoneKeys[std::size_t(i)]);
        AddKey(manager, intro, tutorial, bar);
    }
    tutorial.type = KidsMusicTutorialData::kKeys;
    return manager->GetGameObject();
}

KidsMusicSelectionPhase* BuildPicker(engine::Transform* canvas, const Data::Layout& l) {
    engine::GameObject* object = PhaseObject("KidsMusicSelection", canvas);
    auto* phase = object->AddComponent<KidsMusicSelectionPhase>();
    // Notes dancing over the choices, so the picker says "music" before a word is read.
    auto& art = engine::ArtKit::Current();
    const float top = l.portrait ? 440.0f : 245.0f;
    for (int side : {-1, 1}) {
        auto sprite = art.Picture(side < 0 ? "musical-note" : "musical-notes", 110,
                                  engine::PictureForm::Silhouette(Color::White()));
        if (!sprite) sprite = art.Emoji(side < 0 ? "\xF0\x9F\x8E\xB5" : "\xF0\x9F\x8E\xB6", 110);
        engine::Image* notes = Decor("Notes", object->GetTransform(), sprite, {side * 120.0f, top});
        notes->SetColor(side < 0 ? Color(0.55f, 0.30f, 0.85f, 1) : Color(0.95f, 0.35f, 0.55f, 1));
        notes->GetTransform()->SetLocalEulerAngles({0, 0, side * -12.0f});
        // The left note takes 0.9 - 0.2 = 0.7 seconds each way and the right one 1.1, so the two
        // drift in and out of step.
        engine::TransformTweens::LocalMoveY(notes->GetTransform(), notes->GetTransform()->LocalPosition().y + 16,
                                            kNotesBobSeconds + 0.2 * side)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (std::size_t i = 0; i < Data::kChoices.size(); ++i) {
        const Data::Choice& choice = Data::kChoices[i];
        const float fi = static_cast<float>(i);
        // Portrait gives a grid of two by two, landscape a row at -435, -145, 145 and 435. The
        // grid has room for four choices: a fifth would land on the third.
        const Vector2 at = l.portrait ? Vector2{i % 2 == 0 ? -165.0f : 165.0f, i < 2 ? 200.0f : -170.0f}
                                      : Vector2{(fi - 1.5f) * 290, -10};
        SceneKit::RoundStyle style;
        style.size = Data::kChoiceSize;
        style.fill = choice.fill;
        style.rimWidth = 14;
        style.emojiShare = 0.6f;
        engine::Button* button =
            SceneKit::RoundButton(choice.name, object->GetTransform(), choice.emoji, {0.5f, 0.5f}, at, style);
        if (!choice.emoji) {
            // No picture of a xylophone: a little one of its own bars.
            for (int b = 0; b < 5; ++b) {
                // The heights run 120, 104, 88, 72, 56; centres 32 apart with bars 24 wide leave
                // gaps of 8.
                const float h = 120 - 16 * float(b);
                Decor("MiniBar", button->GetTransform(),
                      Box("KidsMusic/MiniBar" + std::to_string(b), {24, h}, Data::kRainbow[std::size_t(b)], 8),
                      {(float(b) - 2) * 32, 0});
            }
        }
        // i is copied into the callback and becomes the instrument's number, so kChoices must list
        // the instruments in the order in which Build makes the panels.
        button->OnClick().Add([ref = engine::Ref<KidsMusicSelectionPhase>(phase), i] {
            if (ref) ref->OnItemSelected(static_cast<int>(i));
        });
        phase->SubMenuButtons.emplace_back(button->GetGameObject());
    }
    return phase;
}

KidsMusicResultPhase* BuildResult(engine::Transform* canvas, const Data::Layout& l) {
    engine::GameObject* object = PhaseObject("KidsMusicResult", canvas);
    auto* phase = object->AddComponent<KidsMusicResultPhase>();
    auto& art = engine::ArtKit::Current();
    // Drawn at the largest size it shows at, so it stays crisp when scaled up.
    const int pixels = static_cast<int>(Data::kResultPicture * KidsMusicResultPhase::kPictureScale);
    // The order counts, since ScaleFor gives the picture at index 1 a smaller scale, and the list
    // must not be empty, since front() is read below.
    for (const char* emoji : Data::kResultPictures) phase->InstrumentSprites.push_back(art.Emoji(emoji, pixels));
    const Vector2 at = l.portrait ? Vector2{0, 420} : Vector2{-520, -40};
    engine::Image* image = Decor("InstrumentImage", object->GetTransform(), phase->InstrumentSprites.front(), at);
    // The box is a third of the sprite's size: a box of 150 holds a sprite of 450 pixels, and
    // ShowPicture's scale of 3 brings it back to 450.
    SceneKit::Place(image->GetGameObject(), at, {Data::kResultPicture, Data::kResultPicture});
    phase->InstrumentImage = image;
    return phase;
}

}  // namespace

void KidsMusicScene::Build() {
    const engine::Screen* screen = engine::Screen::Current();
    // Only a screen taller than it is wide gets portrait; a square one, or no screen at all, gets
    // landscape. The choice is made once, here.
    const Data::Layout& l = screen && screen->Width() < screen->Height() ? Data::kPortrait : Data::kLandscape;
    const SceneStage stage = SceneStage::Build(kName, Data::kBackground, SceneStage::Overlay(0.5f, l.reference));
    engine::GameObject* root = stage.root;
    engine::Transform* canvas = stage.canvas;

    engine::GameObject* poolObject = RectTransform::CreateObject("AudioSourcePool", canvas);
    engine::GameObject* voice = engine::GameObject::Create("NoteSource", poolObject->GetTransform());
    auto* templateSource = voice->AddComponent<engine::AudioSource>();
    // A copy must stay silent when the pool switches it on, until OnKeyClicked has given it a
    // clip.
    templateSource->SetPlayOnAwake(false);
    voice->SetActive(false);
    auto* pool = poolObject->AddComponent<AudioSourcePool>();
    pool->_audioSource = templateSource;

    KidsMusicSelectionPhase* picker = BuildPicker(canvas, l);
    engine::GameObject* playObject = PhaseObject("KidsMusicPlay", canvas);
    auto* play = playObject->AddComponent<KidsMusicActivityPhase>();
    std::vector<KidsMusicTutorialData> tutorials(KidsMusicGameController::kInstrumentCount);
    // Piano, drums, guitar, xylophone: this order is the numbering by which StartPhase picks from
    // placeHolders, and each builder fills the tutorial entry of the same number.
    std::vector<engine::Ref<engine::GameObject>> panels = {
        BuildPiano(playObject->GetTransform(), l, pool, tutorials[0]),
        BuildDrums(playObject->GetTransform(), l, pool, tutorials[1]),
        BuildGuitar(playObject->GetTransform(), l, pool, tutorials[2]),
        BuildXylophone(playObject->GetTransform(), l, pool, tutorials[3])};
    KidsMusicResultPhase* result = BuildResult(canvas, l);
    engine::GameObject* noteEffect = NoteEffect(canvas);

    auto* systems = engine::GameObject::Create("GameSystems", root->GetTransform());
    SceneSystems::Place(root->GetTransform());
    systems->AddComponent<SceneLoadingEffect>();
    ActivityTrackerManager::PlaceOnce();
    systems->AddComponent<CheckingActivityName>();
    const GameHUDBuilder::Overlay overlay = GameHUDBuilder::Build(root->GetTransform(), systems);
    auto* game = systems->AddComponent<KidsMusicGameController>();
    game->keyNoteEffect = noteEffect;
    game->placeHolders = panels;
    // The place in this list is the phase number: picker 0, playing 1, which kPlayingPhase relies
    // on, and result 2.
    for (com::Merrowin::Core::Phase* phase :
         {static_cast<com::Merrowin::Core::Phase*>(picker), static_cast<com::Merrowin::Core::Phase*>(play),
          static_cast<com::Merrowin::Core::Phase*>(result)}) {
        phase->Init(game);
        game->phases.emplace_back(phase);
    }
    auto* tutorial = systems->AddComponent<KidsMusicTutorialManager>();
    tutorial->tutorialDataList = std::move(tutorials);
    GameHUDBuilder::AddTutorial(tutorial, overlay);

    // Done last, so that whatever runs on waking finds the controller, the phases and the tutorial
    // data in place.
    root->SetActive(true);
}
