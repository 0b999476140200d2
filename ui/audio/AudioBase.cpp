/*
 * Plays, stops and fades one clip on the source of its own object. While enabled, a component
 * listens to AudioSwitches::Changed with PlayAudio itself, so a changed switch restarts or
 * silences the clip. The volume and the fade lengths are statics of AudioController, shared by all
 * these components. Both fades run as coroutines that end in FadeTo.
 */
#include "ui/audio/AudioBase.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/tween/TweenManager.h"
#include "ui/audio/AudioSwitches.h"
#include "ui/audio/AudioController.h"

engine::AudioSource* AudioBase::GetAudioSource() {
    if (!_audioSource) _audioSource = engine::AudioSource::FindOrAddQuiet(*GetGameObject());
    return _audioSource.Get();
}

void AudioBase::OnEnable() { AudioSwitches::Changed.Add(this, &AudioBase::PlayAudio); }

// Has to name the same object and method as the Add in OnEnable to undo that subscription.
void AudioBase::OnDisable() { AudioSwitches::Changed.Remove(this, &AudioBase::PlayAudio); }

void AudioBase::PlayAudio() {
    if (!AudioController::IsLayerOn(AudioController::EAudioLayer::Sound)) {
        StopAudio();
        return;
    }
    engine::AudioSource* source = GetAudioSource();
    source->SetClip(audioClip);
    // Set again on each play, because StopAudio and a fade-out leave the source at 0.
    source->SetVolume(AudioController::Volume);
    source->SetTime(0);
    source->Play();
}

void AudioBase::StopAudio() {
    engine::AudioSource* source = GetAudioSource();
    source->SetVolume(0);
    source->Stop();
}

void AudioBase::FadeInAudio() { StartCoroutine(FadeInAudioCoroutine()); }

void AudioBase::FadeOutAudio() { StartCoroutine(FadeOutAudioCoroutine()); }

// Changes the shared volume, but only this object's source takes it at once; others pick it up at
// their next PlayAudio or fade-in.
void AudioBase::SetAudioVolume(float Volume0to1) {
    AudioController::Volume = Volume0to1;
    GetAudioSource()->SetVolume(Volume0to1);
}

void AudioBase::PauseAudio() { GetAudioSource()->Pause(); }

void AudioBase::ResumeAudio() { GetAudioSource()->UnPause(); }

engine::Routine AudioBase::FadeInAudioCoroutine() {
    engine::AudioSource* source = GetAudioSource();
    // A source that is already playing fades from its present volume; only a silent one is
    // started, at 0.
    if (!source->IsPlaying()) {
        source->SetVolume(0);
        source->Play();
    }
    co_await FadeTo(AudioController::Volume, AudioController::AudioFadeInDelay);
}

// Ends at volume 0 without stopping the source; StopAudio does that.
engine::Routine AudioBase::FadeOutAudioCoroutine() { co_await FadeTo(0.0f, AudioController::AudioFadeOutDelay); }

engine::Routine AudioBase::FadeTo(float volume, double seconds) {
    engine::AudioSource* source = GetAudioSource();
    // A fade of no length lands at once instead of a frame later.
    if (seconds <= 0) {
        source->SetVolume(volume);
        co_return;
    }
    // The tween moves the volume while the loop only waits. Testing IsActive as well lets the
    // coroutine finish if the tween is ended early.
    engine::TweenHandle fade = engine::TweenManager::Current().ToProperty(
        source, &engine::AudioSource::Volume, &engine::AudioSource::SetVolume, volume, seconds);
    while (fade.IsActive() && !fade.IsComplete()) co_await engine::Wait::NextFrame();
}
