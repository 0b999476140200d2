/*
 * Ties one object's button to its audio source, so that a click plays the clip while the Sound
 * switch is on. Start does the set-up, OnClick reacts to the click, and PlayOnce enables the
 * source for the clip's length and then disables it.
 */
#include "ui/audio/ButtonClickAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "media/videos/MediaPlayer.h"
#include "media/videos/VideoPlayerManager.h"
#include "ui/audio/AudioController.h"

void ButtonClickAudio::Start() { CheckIfNullRefs(); }

void ButtonClickAudio::CheckIfNullRefs() {
    engine::Button* clickable = GetComponent<engine::Button>();
    if (!clickable) clickable = GetGameObject()->AddComponent<engine::Button>();
    button = clickable;
    engine::AudioSource* source = GetComponent<engine::AudioSource>();
    if (!source) source = GetGameObject()->AddComponent<engine::AudioSource>();
    audioSource = source;
    // A second set-up must not make one click sound twice.
    clickable->OnClick().Remove(this, &ButtonClickAudio::OnClick);
    clickable->OnClick().Add(this, &ButtonClickAudio::OnClick);
    // Copied to the source here only, so a later change of clipToBePlayed needs another
    // CheckIfNullRefs.
    source->SetClip(clipToBePlayed);
    source->SetPlayOnAwake(false);
}

void ButtonClickAudio::OnClick() {
    auto* scenes = engine::SceneManager::Current();
    // Both the object's name and the active scene must match. This comes before the sound check,
    // so the video stops even with Sound off.
    if (button && button->GetGameObject()->Name() == CLOSE_BTN && scenes && scenes->ActiveSceneName() == VIDEO_SCENE) {
        VideoPlayerManager* videos = VideoPlayerManager::Instance.Get();
        if (MediaPlayer* player = videos ? videos->mediaPlayer.Get() : nullptr) player->Stop();
    }
    if (AudioController::IsLayerOn(AudioController::EAudioLayer::Sound) && GetGameObject()->ActiveInHierarchy()) {
        StartCoroutine(PlayOnce());
    }
}

engine::Routine ButtonClickAudio::PlayOnce() {
    engine::AudioSource* source = audioSource.Get();
    if (!source) co_return;
    // The previous run left the source disabled, so it has to be enabled before Play.
    source->SetEnabled(true);
    source->Play();
    // With no clip the wait is zero seconds and the source is disabled again afterwards.
    const double length = source->Clip() ? source->Clip()->Length() : 0.0;
    co_await engine::Wait::Seconds(length);
    // The source may have gone with its object while the clip played.
    if (engine::AudioSource* still = audioSource.Get()) still->SetEnabled(false);
}
