/*
 * Registers a builder under each rhyme's key and builds the scene it stands for. Whichever name is
 * asked for, the objects and tunes of the whole table are made, the objects inactive, and handed
 * to RhymeActivator, which picks one by the stored name when it starts. The lyrics are chosen here
 * instead, by the scene name, so the two names must agree for song and words to match. Song,
 * lyrics and tap sounds have an audio source each and can overlap.
 */
#include "media/interactive_rhymes/RhymeScene.h"

#include <vector>

#include "activity_framework/SceneSystems.h"
#include "engine/art/ArtKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/InstrumentSynth.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "media/interactive_rhymes/RhymeActivator.h"
#include "media/interactive_rhymes/RhymeSpriteController.h"
#include "media/interactive_rhymes/RhymeTable.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/SoundSynth.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scene_kit/SceneStage.h"

namespace {

using engine::Color;
using engine::Vector2;

// The rhyme's tune on the soundfont; plain tones where the soundfont cannot be used.
std::shared_ptr<const engine::AudioClip> Tune(const RhymeTable::Rhyme& rhyme) {
    // The tune is collected in two forms: notes with start and length in seconds for the
    // soundfont, and tones in beats for the fallback.
    std::vector<engine::InstrumentSynth::Note> notes;
    std::vector<SoundSynth::Note> tones;
    double at = 0;
    for (const auto& note : rhyme.tune) {
        const double seconds = note.beats * RhymeTable::kSecondsPerBeat;
        // Key 0 is a rest: it adds no note here, but time still moves on, and the tones get it as
        // frequency 0. A one-beat note lasts 0.378 s of its 0.42 s, so a repeated key is heard as
        // two notes.
        if (note.key > 0)
            notes.push_back({engine::InstrumentSynth::Program(rhyme.program), note.key, 90, at, seconds * 0.9});
        tones.push_back({note.key > 0 ? engine::InstrumentSynth::KeyFrequency(note.key) : 0.0, note.beats});
        at += seconds;
    }
    auto& synth = engine::InstrumentSynth::Get();
    if (synth.Available()) {
        engine::InstrumentSynth::Options options;
        // The length counts the rests at the end too: the 18 beats of TwinkleStar give 7.56 s,
        // though its last note ends at about 6.64 s.
        options.length = at;
        // A render that yields no clip falls through to the plain tones.
        if (auto clip = synth.Render(std::string("Rhyme/") + rhyme.key, notes, options)) return clip;
    }
    return SoundSynth::Melody(std::string("Rhyme/") + rhyme.key, tones, RhymeTable::kSecondsPerBeat, 0.3f);
}

// At 2 frames a second each picture stays for half a second. An entry that names the same emoji
// twice simply looks still.
SpriteAnimator Frames(const char* const (&emoji)[2], int pixels) {
    SpriteAnimator animator;
    for (const char* e : emoji) animator.sprites.push_back(engine::ArtKit::Current().Emoji(e, pixels));
    animator.loop = true;
    animator.fps = 2;
    return animator;
}

bool Portrait() {
    const auto* screen = engine::Screen::Current();
    return screen && screen->Height() > screen->Width();
}

void BuildCharacter(engine::Transform* parent, const RhymeTable::Character& c, engine::AudioSource* voice) {
    auto& art = engine::ArtKit::Current();
    engine::GameObject* object = SceneKit::Object(c.name, parent, {0.5f, 0.5f}, Portrait() ? c.portraitAt : c.at,
                                                  {static_cast<float>(c.pixels), static_cast<float>(c.pixels)});
    auto* image = object->AddComponent<engine::Image>();
    // Gives the image its first idle frame now, before the controller's first update sets one.
    image->SetSprite(art.Emoji(c.idle[0], c.pixels));
    auto* character = object->AddComponent<RhymeSpriteController>();
    character->spriteRenderer = image;
    character->idle = Frames(c.idle, c.pixels);
    SpriteAnimator tap;
    for (const char* e : c.tap) tap.sprites.push_back(art.Emoji(e, c.pixels));
    // Three frames at 8 a second make a run of 0.375 s. The star's 2 repeats stretch its first tap
    // to nine frames, 1.125 s; later taps play a single run. `loop` stays false, since it is the
    // end of this animation that sends the character back to idle.
    tap.RepeateAnimationCount = c.repeats;
    tap.fps = 8;
    tap.clip = AudioController::VoiceOr(c.tapTag, SoundSynth::Tap(std::string("Rhyme/") + c.name));
    // The characters share one source, held by a Ref that is tested before each use.
    tap.playClip = [source = engine::Ref<engine::AudioSource>(voice)](const auto& clip) {
        if (source) source->PlayOneShot(clip);
    };
    character->onClick = std::move(tap);
    // Awake works out the full swell from this value once, so it has to be set before the
    // character first wakes.
    character->scaleVal = {1.04f, 1.06f, 1};
}

}  // namespace

void RhymeScene::Register() {
    for (const auto& rhyme : RhymeTable::kRhymes) {
        // The builder holds its own copy of the key and builds the scene under that name.
        engine::SceneRegistry::Register(rhyme.key, [name = std::string(rhyme.key)] { Build(name); });
    }
}

void RhymeScene::Build(const std::string& sceneName) {
    const SceneStage stage =
        SceneStage::Build(sceneName, Color::Black(),
                          SceneStage::OverlayExpanded(Portrait() ? Vector2{720, 1280} : SceneStage::kReference));
    engine::Transform* canvas = stage.canvas;
    engine::GameObject* activatorObject = engine::GameObject::Create("RhymeActivator", stage.root->GetTransform());
    auto* activator = activatorObject->AddComponent<RhymeActivator>();
    auto* song = activatorObject->AddComponent<engine::AudioSource>();
    // The song must wait for RhymeActivator, which sets the clip and starts it.
    song->SetPlayOnAwake(false);
    activator->audioSource = song;
    // The lyrics are sung over the tune by a voice of their own.
    auto* lyrics =
        engine::GameObject::Create("Lyrics", stage.root->GetTransform())->AddComponent<engine::AudioSource>();
    lyrics->SetPlayOnAwake(false);
    auto* taps = engine::GameObject::Create("Taps", stage.root->GetTransform())->AddComponent<engine::AudioSource>();
    taps->SetPlayOnAwake(false);

    for (const auto& rhyme : RhymeTable::kRhymes) {
        // The object's name has to be the table key, because RhymeActivator compares it with the
        // stored name.
        engine::GameObject* object = SceneKit::InactiveRoot(rhyme.key, canvas);
        SceneKit::StretchedPicture("Sky", object->GetTransform(),
                                   SceneKit::RoundedRect(std::string("Rhyme/Sky/") + rhyme.key, {64, 64}, rhyme.sky, 0))
            ->SetRaycastTarget(false);
        // The ground reaches higher in a tall window, where the characters stand one above another.
        const float groundHeight = Portrait() ? 640.0f : 260.0f;
        engine::GameObject* ground =
            SceneKit::Object("Ground", object->GetTransform(), {0.5f, 0}, {0, groundHeight / 2}, {0, groundHeight});
        // Anchored from the left edge to the right, a width of 0 means the full width of the
        // parent. The centre at half the height sets the strip on the bottom edge: 260 high, it is
        // centred at 130.
        engine::RectTransform::Of(ground)->SetAnchors({0, 0}, {1, 0});
        auto* groundImage = ground->AddComponent<engine::Image>();
        groundImage->SetSprite(
            SceneKit::RoundedRect(std::string("Rhyme/Ground/") + rhyme.key, {64, 64}, rhyme.ground, 0));
        groundImage->SetRaycastTarget(false);
        engine::GameObject* title =
            SceneKit::Object("Title", object->GetTransform(), {0.5f, 1}, {Portrait() ? 60.0f : 0.0f, -90},
                             {Portrait() ? 520.0f : 800.0f, 110});
        SceneKit::LabelStyle style{Portrait() ? 56 : 70, Color::White()};
        style.outline = {0.22f, 0.16f, 0.40f, 1};
        style.outlineWidth = 5;
        auto* label = SceneKit::AddLabel(title, rhyme.title, style);
        label->SetFontStyle(engine::Text::FontStyle::Bold);
        label->SetVerticalOverflow(engine::Text::VerticalWrapMode::Overflow);
        // Added after the sky and the ground, so the characters are drawn in front of them.
        for (const auto& character : rhyme.characters) BuildCharacter(object->GetTransform(), character, taps);
        // Object and tune are pushed in the same pass, which keeps their indexes equal for
        // RhymeActivator.
        activator->InteractiveRhymesScenes.emplace_back(object);
        activator->InteractiveRhymesAudios.push_back(Tune(rhyme));
        if (sceneName == rhyme.key) {
            // Without a recorded voice the clip stays null, and the check at the end starts no
            // lyrics.
            lyrics->SetClip(AudioController::VoiceOr(rhyme.lyricsTag, nullptr));
        }
    }
    SceneKit::BackButton(canvas)->OnClick().Add([ref = engine::Ref<RhymeActivator>(activator)] {
        if (ref) ref->OnBack();
    });
    SceneSystems::Place(stage.root->GetTransform());
    stage.root->SetActive(true);
    if (lyrics->Clip()) lyrics->Play();
}
