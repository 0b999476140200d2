/*
 * Clearing and filling are both overridden to use mainContent, so that a rebuild removes the items
 * the last one put there.
 */
#include "ui/scrolling/Test_UIScrollable.h"

#include "foundation/extensions/ComponentExtensions.h"
#include "ui/particles/ParticleController.h"

namespace {
constexpr const char* kDragSound = "drag";
}

void Test_UIScrollable::OnDragStarted() {
    // Without an audio controller the particles are skipped as well as the sound.
    if (!audioController) return;
    audioController->StopAudio();
    if (auto* particles = ParticleController::Instance()) particles->OnDrag();
    audioController->PlayAudioByTag(kDragSound);
}

void Test_UIScrollable::ClearContent() {
    if (mainContent) ComponentExtensions::DestroyChildren(mainContent.Get());
    _objList.clear();
    engine::ScrollRect* scroll = GetScrollRect();
    scroll->StopMovement();
    scroll->SetHorizontalNormalizedPosition(1.0f);
}

void Test_UIScrollable::PopulateContent() { PopulateUnder(mainContent.Get()); }
