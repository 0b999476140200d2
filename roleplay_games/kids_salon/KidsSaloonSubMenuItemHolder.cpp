/*
 * Keeps a strip slot's lock state, look and drag relay in step, and plays the slot's voice when
 * the relay reports a press.
 */
#include "roleplay_games/kids_salon/KidsSaloonSubMenuItemHolder.h"

#include "activity_framework/drag_drop/MerrowinDrag.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/audio/MerrowinAudioController.h"

std::string KidsSaloonSubMenuItemHolder::ItemName() const { return itemName ? itemName->GetText() : std::string(); }

// The state is stored even if the relay or the canvas group isn't set, so Locked() still answers
// correctly.
void KidsSaloonSubMenuItemHolder::LockMenuItem(bool shouldLock) {
    locked_ = shouldLock;
    if (auto* relay = dragItem.Get()) relay->SetEnabled(!shouldLock);
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(shouldLock ? kLockedAlpha : 1.0f);
}

void KidsSaloonSubMenuItemHolder::OnEnable() {
    if (auto* relay = dragItem.Get()) relay->OnDownPointer().Add(this, &KidsSaloonSubMenuItemHolder::Speak);
}

// Undoes the subscription from OnEnable, so enabling the slot again doesn't make it speak twice.
void KidsSaloonSubMenuItemHolder::OnDisable() {
    if (auto* relay = dragItem.Get()) relay->OnDownPointer().Remove(this, &KidsSaloonSubMenuItemHolder::Speak);
}

// With no audio controller the voice still plays; with one, IsSound decides.
void KidsSaloonSubMenuItemHolder::Speak(engine::GameObject* /*carried*/) {
    const MerrowinAudioController* audio = MerrowinAudioController::Instance();
    if (engine::AudioSource* source = voice.Get(); source && (!audio || audio->IsSound)) source->Play();
}
