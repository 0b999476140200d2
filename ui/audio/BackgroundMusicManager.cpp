/*
 * Keeps the menu tune sounding or silent by two tests: the active scene is not in the silent list,
 * and the Music switch is on. Scene changes and switch changes both end in OnValueChange, which
 * runs the tests and calls PlayAudio or StopAudio. The alternating tunes share the same source, so
 * a source that is already playing is left alone, and each new request to play first ends any
 * pending wait. Awake has to fill audioSource before anything can be heard.
 */
#include "ui/audio/BackgroundMusicManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "foundation/extensions/EnumeratorExtensions.h"
#include "ui/audio/AudioSwitches.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/MenuMusic.h"
#include "ui/audio/SoundSynth.h"
#include "ui/scene_loading/EScenes.h"

namespace {

// 0.25 s a beat is 240 beats a minute; the alternates below run at 300 and 200.
constexpr double kSecondsPerBeat = 0.25;
// The two alternating tunes: the menu phrase, livelier and calmer.
constexpr double kAlternateSecondsPerBeat[] = {0.2, 0.3};
// Matched by position with kAlternateSecondsPerBeat: position 0 is Lively at 0.2 s, position 1
// Calm at 0.3 s.
constexpr MenuMusic::Mood kAlternateMoods[] = {MenuMusic::Mood::Lively, MenuMusic::Mood::Calm};

// The activities that play their own sound, so the menu tune must not sound over them.
constexpr EScenes kScenesWithoutMenuMusic[] = {
    EScenes::JoinDotsActivity,
    EScenes::ShadowMatch,
    EScenes::SizeSorting,
    EScenes::Music,
    EScenes::FeedAnimal,
    EScenes::ColoringActivity,
    EScenes::PuzzleActivity,
    EScenes::TracingGame,
    EScenes::ScratchingActivity,
    EScenes::Colors,
    EScenes::SpeechMain,
    EScenes::Splash,
    EScenes::Wordplay,
    EScenes::JuicerMain,
    EScenes::BakeryMain,
    EScenes::PBPMain,
    EScenes::IcecreamMaker,
    EScenes::KidsSaloon,
    EScenes::KidsDressingMain,
    EScenes::KidsRoomArrangement,
    EScenes::BirthdayPartyArrangement,
    EScenes::FarmAnimals,
    EScenes::FlowerShopNew,
    EScenes::BabyPhoneMain,
    EScenes::PetSaloonMain,
    EScenes::VehicleWash,
    EScenes::VehicleAssemblyNew,
};

// The tune's own length and this much more before the caller goes on.
constexpr double kAfterTuneSeconds = 1.0;

bool MusicSwitchOn() { return AudioController::IsLayerOn(AudioController::EAudioLayer::Music); }

}  // namespace

void BackgroundMusicManager::Awake() {
    GenericManager<BackgroundMusicManager>::Awake();
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) source = GetGameObject()->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(true);
    audioSource = source;
    // A clip assigned before Awake is kept; the generated tune only fills a gap.
    if (!bgAudioClip) bgAudioClip = GeneratedMenuTune();
}

void BackgroundMusicManager::OnEnable() {
    if (auto* scenes = engine::SceneManager::Current()) {
        scenes->ActiveSceneChanged().Add(this, &BackgroundMusicManager::OnSceneChanged);
    }
    // Must stay paired with the removal in OnDisable, since Changed is static and outlives this
    // object.
    AudioSwitches::Changed.Add(this, &BackgroundMusicManager::OnValueChange);
}

void BackgroundMusicManager::OnDisable() {
    // Found, never made: this also runs while the world is being torn down.
    if (auto* scenes = GetWorld().FindService<engine::SceneManager>()) {
        scenes->ActiveSceneChanged().Remove(this, &BackgroundMusicManager::OnSceneChanged);
    }
    AudioSwitches::Changed.Remove(this, &BackgroundMusicManager::OnValueChange);
}

bool BackgroundMusicManager::SceneAllowsMusic(std::string_view sceneName) {
    // Compares the scene name with each listed scene's description text, so a renamed scene needs
    // its EScenes description changed as well.
    return std::none_of(
        std::begin(kScenesWithoutMenuMusic), std::end(kScenesWithoutMenuMusic),
        [sceneName](EScenes scene) { return EnumeratorExtensions::GetDescription(scene) == sceneName; });
}

void BackgroundMusicManager::OnValueChange() {
    auto* scenes = engine::SceneManager::Current();
    // Without a scene manager there is no scene to forbid music, so only the switch decides.
    const bool allowed = !scenes || SceneAllowsMusic(scenes->ActiveSceneName());
    if (!allowed || !MusicSwitchOn()) {
        StopAudio();
    } else {
        PlayAudio();
    }
}

void BackgroundMusicManager::OnSceneChanged(engine::Scene /*previous*/, engine::Scene /*next*/) { OnValueChange(); }

void BackgroundMusicManager::PlayAudio() {
    // Runs before the checks below, so even a call that starts nothing drops a pending
    // alternating-tune callback.
    StopAllCoroutines();
    engine::Log::AppError("BG Music is Playing ****************");
    engine::AudioSource* source = audioSource.Get();
    // The IsPlaying test lets a tune run on across scene changes instead of starting over.
    if (!source || !MusicSwitchOn() || source->IsPlaying()) return;
    source->SetClip(bgAudioClip);
    source->Play();
}

void BackgroundMusicManager::StopAudio() {
    // Only silences the source: an alternating tune's wait goes on and still calls its action.
    if (auto* source = audioSource.Get()) source->Stop();
}

void BackgroundMusicManager::PlayMerrowinAudio(std::function<void()> action) {
    // A second call during a wait replaces it, and the earlier action is never called.
    StopAllCoroutines();
    StartCoroutine(AlternateTune(std::move(action)));
}

engine::Routine BackgroundMusicManager::AlternateTune(std::function<void()> action) {
    // Flips before playing: from the initial 0 the order is 1, 0, 1 and so on.
    RandomClipVal = RandomClipVal == 0 ? 1 : 0;
    auto& tune = MerrowinNewClips[static_cast<std::size_t>(RandomClipVal)];
    if (!tune) tune = AlternateTuneClip(RandomClipVal);
    engine::AudioSource* source = audioSource.Get();
    if (source && tune && MusicSwitchOn() && !source->IsPlaying()) {
        source->SetClip(tune);
        source->Play();
    }
    // The wait does not depend on whether the tune was started, so `action` also comes with music
    // off. A 12 s tune gives 13 s; no tune gives 1 s.
    co_await engine::Wait::Seconds((tune ? tune->Length() : 0.0) + kAfterTuneSeconds);
    if (action) action();
}

std::shared_ptr<const engine::AudioClip> BackgroundMusicManager::AlternateTuneClip(int position) {
    // Made when first played, once per run: every manager shares the same immutable tunes.
    static std::array<std::shared_ptr<const engine::AudioClip>, 2> tunes;
    auto& tune = tunes[static_cast<std::size_t>(position)];
    if (!tune)
        tune = MenuMusic::Tune("MerrowinTune" + std::to_string(position), kAlternateSecondsPerBeat[position],
                               kAlternateMoods[position]);
    return tune;
}

std::shared_ptr<const engine::AudioClip> BackgroundMusicManager::GeneratedMenuTune() {
    static const auto tune = MenuMusic::Tune("MenuTune", kSecondsPerBeat, MenuMusic::Mood::Menu);
    return tune;
}
