/*
 * Publishes the live controller for the room's other classes and plays the sound of a good drop.
 * The audio source is made at the first sound that needs one and reused after that.
 */
#include "arrangement_games/kids_room/KidsRoomGameController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "ui/audio/MerrowinAudioController.h"

namespace com::Merrowin::Core {

void KidsRoomGameController::AwakeChild() {
    BaseGameController::AwakeChild();
    instance = this;
    audioManager = MerrowinAudioController::Instance();
}

void KidsRoomGameController::OnDestroyChild() {
    // Only the registered controller clears the reference, so one destroyed late does not wipe out
    // its successor.
    if (instance.Get() == this) instance = nullptr;
    BaseGameController::OnDestroyChild();
}

void KidsRoomGameController::PlayCorrectSound() {
    MerrowinAudioController* audio = audioManager ? audioManager.Get() : MerrowinAudioController::Instance();
    // Checked before the source is fetched, so a muted game adds no component.
    if (!audio || !audio->IsSound || !correctSound) return;
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) {
        source = GetGameObject()->AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
    }
    source->SetClip(correctSound);
    source->Play();
}

}  // namespace com::Merrowin::Core
