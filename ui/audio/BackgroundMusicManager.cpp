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
#include "main_menu/SettingsUI.h"
#include "ui/audio/AudioController.h"
#include "ui/scene_loading/EScenes.h"
#include "ui/audio/SoundSynth.h"

namespace {

// A cheerful C-major phrase that loops cleanly back to its start.
constexpr SoundSynth::Note kMenuTune[] = {
    {523.25, 1}, {659.25, 1}, {783.99, 1}, {659.25, 1},  {698.46, 1}, {880.00, 1}, {783.99, 2},
    {659.25, 1}, {587.33, 1}, {523.25, 1}, {587.33, 1},  {659.25, 2}, {0, 1},      {392.00, 1},
    {523.25, 1}, {659.25, 1}, {783.99, 1}, {1046.50, 1}, {987.77, 1}, {783.99, 1}, {880.00, 2},
    {783.99, 1}, {698.46, 1}, {659.25, 1}, {587.33, 1},  {523.25, 3}, {0, 1},
};
constexpr double kSecondsPerBeat = 0.25;
constexpr float kAmplitude = 0.18f;
// The two alternating tunes: the menu phrase, livelier and calmer.
constexpr double kAlternateSecondsPerBeat[] = {0.2, 0.3};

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
    if (!bgAudioClip) bgAudioClip = GeneratedMenuTune();
    for (std::size_t i = 0; i < MerrowinNewClips.size(); ++i) {
        if (MerrowinNewClips[i]) continue;
        MerrowinNewClips[i] = SoundSynth::Melody("MerrowinTune" + std::to_string(i), kMenuTune,
                                                 kAlternateSecondsPerBeat[i], kAmplitude);
    }
}

void BackgroundMusicManager::OnEnable() {
    if (auto* scenes = engine::SceneManager::Current()) {
        scenes->ActiveSceneChanged().Add(this, &BackgroundMusicManager::OnSceneChanged);
    }
    SettingsUI::OnBoolValueChanged.Add(this, &BackgroundMusicManager::OnValueChange);
}

void BackgroundMusicManager::OnDisable() {
    // Found, never made: this also runs while the world is being torn down.
    if (auto* scenes = GetWorld().FindService<engine::SceneManager>()) {
        scenes->ActiveSceneChanged().Remove(this, &BackgroundMusicManager::OnSceneChanged);
    }
    SettingsUI::OnBoolValueChanged.Remove(this, &BackgroundMusicManager::OnValueChange);
}

bool BackgroundMusicManager::SceneAllowsMusic(std::string_view sceneName) {
    return std::none_of(
        std::begin(kScenesWithoutMenuMusic), std::end(kScenesWithoutMenuMusic),
        [sceneName](EScenes scene) { return EnumeratorExtensions::GetDescription(scene) == sceneName; });
}

void BackgroundMusicManager::OnValueChange() {
    auto* scenes = engine::SceneManager::Current();
    const bool allowed = !scenes || SceneAllowsMusic(scenes->ActiveSceneName());
    if (!allowed || !MusicSwitchOn()) {
        StopAudio();
    } else {
        PlayAudio();
    }
}

void BackgroundMusicManager::OnSceneChanged(engine::Scene /*previous*/, engine::Scene /*next*/) {
    OnValueChange();
}

void BackgroundMusicManager::PlayAudio() {
    StopAllCoroutines();
    engine::Log::AppError("BG Music is Playing ****************");
    engine::AudioSource* source = audioSource.Get();
    if (!source || !MusicSwitchOn() || source->IsPlaying()) return;
    source->SetClip(bgAudioClip);
    source->Play();
}

void BackgroundMusicManager::StopAudio() {
    if (auto* source = audioSource.Get()) source->Stop();
}

void BackgroundMusicManager::PlayMerrowinAudio(std::function<void()> action) {
    StopAllCoroutines();
    StartCoroutine(AlternateTune(std::move(action)));
}

engine::Routine BackgroundMusicManager::AlternateTune(std::function<void()> action) {
    RandomClipVal = RandomClipVal == 0 ? 1 : 0;
    const auto& tune = MerrowinNewClips[static_cast<std::size_t>(RandomClipVal)];
    engine::AudioSource* source = audioSource.Get();
    if (source && tune && MusicSwitchOn() && !source->IsPlaying()) {
        source->SetClip(tune);
        source->Play();
    }
    co_await engine::Wait::Seconds((tune ? tune->Length() : 0.0) + kAfterTuneSeconds);
    if (action) action();
}

std::shared_ptr<const engine::AudioClip> BackgroundMusicManager::GeneratedMenuTune() {
    return SoundSynth::Melody("MenuTune", kMenuTune, kSecondsPerBeat, kAmplitude);
}
