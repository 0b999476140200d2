/*
 * Sends a press and a pressed finger sliding in down one path, OnClick, which shows the note
 * effect and sounds the clip.
 */
#include "learning_games/music_keys/PianoKey.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/events/PointerEventData.h"
#include "learning_games/music_keys/AutoDestroyingAudioSource.h"
#include "learning_games/music_keys/MusicActivityManager.h"
#include "ui/particles/ParticleController.h"

void PianoKey::OnEnable() {
    if (auto* particles = ParticleController::Instance()) particles->OnMusicNotesPopUp(GetTransform()->Position());
}

void PianoKey::OnClick() {
    if (musicActivityManager) musicActivityManager->ShowNotePS(GetGameObject());
    // The key's own source only supplies the clip; the sound is handed to a spawned source, and a
    // key without a clip stays silent.
    if (audioSource && audioSource->Clip()) AutoDestroyingAudioSource::Spawn(audioSource->Clip());
}

void PianoKey::OnPointerDown(engine::PointerEventData&) { OnClick(); }

void PianoKey::OnPointerEnter(engine::PointerEventData& eventData) {
    if (eventData.eligibleForClick || eventData.dragging || eventData.pointerPress) OnClick();
}
