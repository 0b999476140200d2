/*
 * Plays the start-up sequence as coroutines that start one another. Posters waits, then branches
 * on the stored seen count: zero leads to PosterSwitcher, anything else to LaterRun. Both branches
 * initialize the start-up component before their pictures appear, and the logo sound runs
 * alongside on its own timing. The edition reported by LocalDataManager selects the pictures and
 * part of the delay.
 */
#include "ui/posters/TwennigPosters.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/startup/TheAllMotherOfInit.h"
#include "foundation/state/LocalDataManager.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/BackgroundMusicManager.h"

void TwennigPosters::Start() {
    engine::Object::DontDestroyOnLoad(GetGameObject());
    OpenPosters();
    engine::Log::AppError("the connector0:" + PackageName);
    // SplashScreens has Merrowin at 1, while targetImage has it at 0, so the two index choices are
    // deliberately opposite.
    Show(SplashScreens, IsMerrowin() ? 1 : 0);
    StartCoroutine(LogoSound());
}

engine::Routine TwennigPosters::LogoSound() {
    // Held as a Ref because the component may be destroyed during the wait, which is why it is
    // tested again afterwards.
    const engine::Ref<TheAllMotherOfInit> init(MotherofIntObj ? MotherofIntObj->GetComponent<TheAllMotherOfInit>()
                                                              : nullptr);
    // After the start-up sound, so the two do not play over each other.
    if (init && init->audioClips) co_await engine::Wait::Seconds(init->audioClips->Length());
    if (init && init->audioController) init->audioController->TriggerAudio(kLogoTag);
}

void TwennigPosters::OpenPosters() { StartCoroutine(Posters()); }

engine::Routine TwennigPosters::Posters() {
    const int seen = engine::PlayerPrefs::GetInt(kPostersSeenKey, 0);
    const bool merrowin = IsMerrowin();
    // With the default delay of 2.0 the branch comes after 3.7 s for Merrowin and 4.0 s otherwise.
    co_await engine::Wait::Seconds(PosterDelayTimer + (merrowin ? 1.7 : 2.0));
    if (seen != 0) {
        StartCoroutine(LaterRun());
        co_return;
    }
    InitializeStartup();
    StartCoroutine(PosterSwitcher());
    // PosterSwitcher runs in parallel, so the music starts after one delay and does not wait for
    // the last poster.
    co_await engine::Wait::Seconds(PosterDelayTimer);
    PlayMenuMusic();
}

// Each run shows one poster and starts the next run until the list is used up. With the default
// delay, three posters appear at about 1.5, 3.0 and 4.5 s, and the third one sets the seen key.
engine::Routine TwennigPosters::PosterSwitcher() {
    co_await engine::Wait::Seconds(PosterDelayTimer - 0.5);
    const auto& list = IsMerrowin() ? PostersList_Merrowin : PostersList;
    // An empty or already finished list counts as shown to its end instead of reading past it.
    if (i < static_cast<int>(list.size())) Show(list, static_cast<std::size_t>(i++));
    if (i >= static_cast<int>(list.size())) {
        engine::PlayerPrefs::SetInt(kPostersSeenKey, 1);
    } else {
        StartCoroutine(PosterSwitcher());
    }
}

engine::Routine TwennigPosters::LaterRun() {
    InitializeStartup();
    co_await engine::Wait::Seconds(PosterDelayTimer + 0.5);
    PlayMenuMusic();
    Show(targetImage, IsMerrowin() ? 0 : 1);
    // The value keeps counting later runs, but the branch in Posters tests only for zero.
    engine::PlayerPrefs::SetInt(kPostersSeenKey, engine::PlayerPrefs::GetInt(kPostersSeenKey, 0) + 1);
    co_await engine::Wait::Seconds(PosterDelayTimer + 1.0);
}

void TwennigPosters::InitializeStartup() {
    TheAllMotherOfInit* init = MotherofIntObj ? MotherofIntObj->GetComponent<TheAllMotherOfInit>() : nullptr;
    if (!init) {
        engine::Log::Error("Posters: no start-up component to initialize");
        return;
    }
    init->Initialize();
}

void TwennigPosters::PlayMenuMusic() {
    if (auto* music = BackgroundMusicManager::Instance()) music->PlayAudio();
}

bool TwennigPosters::IsMerrowin() {
    auto* manager = LocalDataManager::Instance();
    return manager && manager->IsHopscape;
}

// Only switches objects on, so whatever was shown before stays active. An index past the end or an
// empty slot shows nothing.
void TwennigPosters::Show(const std::vector<engine::Ref<engine::GameObject>>& list, std::size_t index) {
    if (index < list.size() && list[index]) list[index]->SetActive(true);
}
