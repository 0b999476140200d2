/*
 * Plays the salon's tool loops, runs the on-screen countdown and answers the framework's calls for
 * its scene. The scene hooks capture nothing: they look up the controller or the zoom when called,
 * so they cope with either being absent. Tool loops are addressed by their place in AudioList,
 * which Sound checks for both PlayAudio and StopAudio. The countdown is a coroutine whose handle
 * is kept in countDown_; starting, stopping and finishing all update that one field.
 */
#include "roleplay_games/kids_salon/KidsSaloonGameController.h"

#include <optional>

#include "activity_framework/SceneHooks.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/ui/Text.h"
#include "roleplay_games/kids_salon/KidsSaloonTable.h"
#include "roleplay_games/kids_salon/ZoomInAndOut.h"
#include "ui/audio/MerrowinAudioController.h"

namespace {

// With no audio controller the sound counts as on, so the tools can still be heard.
bool SoundOn() {
    const MerrowinAudioController* audio = MerrowinAudioController::Instance();
    return !audio || audio->IsSound;
}

}  // namespace

void KidsSaloonGameController::RegisterSceneHooks() {
    auto& hooks = com::Merrowin::Core::SceneHooks::For(kSceneName);
    hooks.donePressed = [] {
        if (KidsSaloonGameController* salon = instance.Get(); salon && salon->AreaStarEffect)
            salon->AreaStarEffect->SetActive(false);
    };
    // A tool that goes out of play stops its loop, the shampoo's included.
    hooks.copyDisabled = [](const std::string& copyName) {
        const int index = ToolSoundIndex(copyName);
        if (KidsSaloonGameController* salon = instance.Get(); salon && index >= 0) salon->StopAudio(index);
    };
    hooks.doneOfferDelay = [] {
        const ZoomInAndOut* zoom = ZoomInAndOut::instance.Get();
        return zoom && zoom->zoomedIn ? kDoneAfterZoomSeconds : 0.0;
    };
    hooks.offerDone = [](CommonLockableController&) {
        if (KidsSaloonGameController* salon = instance.Get(); salon && salon->AreaStarEffect) {
            salon->AreaStarEffect->SetActive(true);
        }
        return true;
    };
    // The answer is false only while ZoomInBool is set; with no zoom component a click gets true.
    hooks.categoryClicked = [] {
        const ZoomInAndOut* zoom = ZoomInAndOut::instance.Get();
        return !(zoom && zoom->ZoomInBool);
    };
}

// The copy's name must equal the table's tool name exactly; a longer name that merely contains it
// gives -1.
int KidsSaloonGameController::ToolSoundIndex(const std::string& copyName) {
    for (const KidsSaloonTable::ToolSound& sound : KidsSaloonTable::kToolSounds) {
        if (copyName == sound.tool) return sound.index;
    }
    return -1;
}

void KidsSaloonGameController::AwakeChild() {
    BaseGameController::AwakeChild();
    instance = this;
}

void KidsSaloonGameController::OnDestroyChild() {
    StopCountDown();
    // Cleared only while it still points here, so another controller that has already awoken keeps
    // its place.
    if (instance.Get() == this) instance = nullptr;
    BaseGameController::OnDestroyChild();
}

engine::AudioSource* KidsSaloonGameController::Sound(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= AudioList.size()) return nullptr;
    return AudioList[static_cast<std::size_t>(index)].Get();
}

void KidsSaloonGameController::PlayAudio(int index) {
    engine::AudioSource* source = Sound(index);
    if (!source || !SoundOn() || source->IsPlaying()) return;
    engine::Log::Info("PlayAudio: " + std::to_string(index));
    source->Play();
}

void KidsSaloonGameController::StopAudio(int index) {
    if (engine::AudioSource* source = Sound(index); source && SoundOn()) source->Stop();
}

void KidsSaloonGameController::CountDownTimer(int seconds) {
    // Ending a running countdown first keeps two coroutines from writing to the same text.
    StopCountDown();
    if (engine::GameObject* shown = timer.Get()) shown->SetActive(true);
    if (engine::AudioSource* tick = timerSound.Get(); tick && SoundOn()) {
        tick->SetEnabled(true);
        tick->Play();
    }
    countDown_ = StartCoroutine(CountDown(seconds));
}

void KidsSaloonGameController::StopCountDown() {
    if (countDown_) StopCoroutine(countDown_);
    countDown_ = {};
}

// With 3 the text reads 3, 2 and 1 for a second each; with 0 or less it is only blanked.
engine::Routine KidsSaloonGameController::CountDown(int seconds) {
    if (engine::Text* text = timerText.Get()) text->SetText("");
    // The last number stays up: the tool's animation hides the timer when it ends.
    for (int left = seconds; left >= 1; --left) {
        if (engine::Text* text = timerText.Get()) text->SetText(std::to_string(left));
        co_await engine::Wait::Seconds(1.0);
    }
    // The routine is over, so its handle is dropped and a later StopCountDown finds nothing to
    // stop.
    countDown_ = {};
}

engine::GameObject* KidsSaloonGameController::SelectedOf(
    const std::vector<engine::Ref<engine::GameObject>>& list) const {
    const std::optional<std::size_t> index = SelectedIndexIn(list.size(), "salon list");
    return index ? list[*index].Get() : nullptr;
}
