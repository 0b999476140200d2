/*
 * Answers a drag start with particles first, then sound; either controller may be absent and is
 * then skipped.
 */
#include "ui/audio/DragAudioPlayer.h"

#include "ui/audio/AudioController.h"
#include "ui/particles/ParticleController.h"

void DragAudioPlayer::OnDragStarted() {
    if (auto* particles = ParticleController::Instance()) particles->OnDrag();
    if (auto* sounds = audioController.Get()) {
        sounds->StopAudio();
        sounds->PlayAudioByTag(kDragTag);
    }
}
