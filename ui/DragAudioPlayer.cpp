/*
 * On a drag start, triggers the particles and the drag sound independently, so the absence of one
 * controller leaves the other working.
 */
#include "ui/DragAudioPlayer.h"

#include "ui/AudioController.h"
#include "ui/particles/ParticleController.h"

void DragAudioPlayer::OnDragStarted() {
    if (auto* particles = ParticleController::Instance()) particles->OnDrag();
    if (auto* sounds = audioController.Get()) {
        sounds->StopAudio();
        sounds->PlayAudioByTag(kDragTag);
    }
}
