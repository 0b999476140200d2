/*
 * Plays one fixed narration clip through the shared MerrowinAudioController, which stops any
 * current voice first. soundPlayedFrom picks the trigger: popup plays on each enable, button hooks
 * the click in Start, and none leaves it to outside callers. Disabling or destroying the component
 * also destroys obj.
 */
#include "ui/audio/VoiceOverManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "ui/audio/MerrowinAudioController.h"

void VoiceOverManager::OnEnable() {
    if (soundPlayedFrom == SoundPlayedFrom::popup) PlayVoiceOver();
}

void VoiceOverManager::Start() {
    if (soundPlayedFrom != SoundPlayedFrom::button) return;
    button = GetComponent<engine::Button>();
    if (auto* clickable = button.Get()) clickable->OnClick().Add(this, &VoiceOverManager::PlayVoiceOver);
}

void VoiceOverManager::PlayVoiceOver() {
    engine::Log::AppError("Playing VoiceOver 1");
    if (auto* sounds = MerrowinAudioController::Instance()) sounds->PlayGameNarrationAudio(audioClip);
}

void VoiceOverManager::DestoryObject() {
    if (auto* object = obj.Get()) engine::Object::Destroy(object);
}

void VoiceOverManager::OnDisable() { DestoryObject(); }

void VoiceOverManager::OnDestroy() { DestoryObject(); }
