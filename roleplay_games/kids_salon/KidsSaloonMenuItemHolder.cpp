/*
 * Turns a tap on a styling category into an opened item panel and a camera zoom. Start connects
 * the button to OnMenuItemClick, which checks the running zoom, the lock set by LockMenuItem and
 * the menu link before it plays the click sound. The voice and the zoom follow only when the menu
 * controller accepts the category.
 */
#include "roleplay_games/kids_salon/KidsSaloonMenuItemHolder.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "roleplay_games/kids_salon/KidsSaloonMenuController.h"
#include "roleplay_games/kids_salon/ZoomInAndOut.h"
#include "ui/audio/MerrowinAudioController.h"

void KidsSaloonMenuItemHolder::Start() {
    // The framework leaves the salon's category buttons to the salon.
    if (engine::Button* button = menuButton.Get())
        button->OnClick().Add(this, &KidsSaloonMenuItemHolder::OnMenuItemClick);
}

void KidsSaloonMenuItemHolder::OnMenuItemClick() {
    ZoomInAndOut* zoom = ZoomInAndOut::instance.Get();
    if (zoom && zoom->ZoomInBool) {
        engine::Log::Info("its returned");
        return;
    }
    if (locked_) return;
    KidsSaloonMenuController* categories = menu.Get();
    if (!categories) return;
    auto* audio = MerrowinAudioController::Instance();
    if (audio) audio->PlayClickSound();
    if (!categories->OpenCategory(*this)) return;
    // Without an audio controller the voice still plays; with one, its IsSound decides.
    if (engine::AudioSource* source = voice.Get(); source && (!audio || audio->IsSound)) source->Play();
    if (zoom) zoom->ZoomIn(categoryName);
}

void KidsSaloonMenuItemHolder::LockMenuItem(bool lock) {
    locked_ = lock;
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(lock ? kLockedAlpha : 1.0f);
}
