/*
 * Serves the party's sounds and drop effects through the static `instance`, which is set in
 * AwakeChild and cleared on destroy. Good drops play on an audio source of this object's own,
 * while the song loops on the sound controller's common source, so a drop does not cut the song
 * off.
 */
#include "arrangement_games/birthday_party/BirthdayPartyGameController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "ui/audio/MerrowinAudioController.h"

void BirthdayPartyGameController::AwakeChild() {
    BaseGameController::AwakeChild();
    instance = this;
    audioManager = MerrowinAudioController::Instance();
}

void BirthdayPartyGameController::OnDestroyChild() {
    // Another controller may have taken the slot meanwhile; that one is left in place.
    if (instance.Get() == this) instance = nullptr;
    BaseGameController::OnDestroyChild();
}

void BirthdayPartyGameController::PlayCorrectSound() {
    MerrowinAudioController* audio = audioManager ? audioManager.Get() : MerrowinAudioController::Instance();
    if (!audio || !audio->IsSound || !correctSound) return;
    auto* source = GetComponent<engine::AudioSource>();
    // The source is added on the first good drop and found again by GetComponent on later ones.
    if (!source) {
        source = GetGameObject()->AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
    }
    source->SetClip(correctSound);
    source->Play();
}

engine::GameObject* BirthdayPartyGameController::GetRandomEffect() {
    const int count = static_cast<int>(Effects.size());
    if (count == 0) {
        engine::Log::Error("BirthdayPartyGameController: no drop effect to pick from");
        return nullptr;
    }
    // Drawing until the pick differs from the last one would never end with a single template.
    int pick = 0;
    if (count > 1) {
        pick = engine::Random::Range(0, count - 1);
        // Steps over the last pick: with four templates and 2 drawn last, a draw of 0 or 1 stands
        // and 2 becomes 3.
        if (pick >= PrevRandomVal) ++pick;
    }
    PrevRandomVal = pick;
    return Effects[static_cast<std::size_t>(pick)].Get();
}

void BirthdayPartyGameController::PlayBirthdaySound() {
    MerrowinAudioController* audio = audioManager ? audioManager.Get() : MerrowinAudioController::Instance();
    if (!audio) return;
    engine::AudioSource* source = audio->commonAudios.Get();
    if (!birthdaySong || !source) {
        // Without a song of its own the party keeps the controller's short tune.
        audio->PlayBirthdaySound();
        return;
    }
    if (!audio->IsSound) return;
    source->SetClip(birthdaySong);
    source->SetLoop(true);
    source->Play();
}
