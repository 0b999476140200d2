/*
 * Controls one main voice and a list of one-shot voices in the world's mixer, which holds the
 * actual playback position. The source keeps voice ids, where 0 means none, plus the settings it
 * applies to them. Play and PlayOneShot start voices through GetMixer; the other methods use
 * FindMixer and manage without a mixer. Ended one-shots are not reported back, so they are cleared
 * out when the source is next asked or used.
 */
#include "AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// Voices advance inside the mixer, and the class overrides just the enable, disable and destroy
// callbacks.
AudioSource::AudioSource() { SetReceivesFrameCalls(false); }

// An existing source is returned with its settings untouched, including play-on-awake. A new one
// has no clip yet, so enabling it during AddComponent starts nothing.
AudioSource* AudioSource::FindOrAddQuiet(GameObject& object) {
    if (auto* source = object.GetComponent<AudioSource>()) return source;
    auto* source = object.AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    return source;
}

Mixer* AudioSource::FindMixer() const {
    if (!GetGameObject()) return nullptr;
    AudioSystem* system = GetWorld().FindService<AudioSystem>();
    return system ? &system->GetMixer() : nullptr;
}

Mixer& AudioSource::GetMixer() { return GetWorld().Service<AudioSystem>().GetMixer(); }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again leaves it playing at its current position.
    if (clip == clip_) return;
    if (Mixer* mixer = FindMixer(); mixer && voice_) mixer->Stop(voice_);
    voice_ = 0;
    paused_ = false;
    startTime_ = 0;
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // NaN is caught separately because clamp would let it through.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (Mixer* mixer = FindMixer(); mixer && voice_) mixer->SetLoop(voice_, loop);
}

void AudioSource::ApplyVolume() {
    Mixer* mixer = FindMixer();
    if (!mixer) return;
    if (voice_) mixer->SetVolume(voice_, EffectiveVolume());
    for (const auto& shot : oneShots_) mixer->SetVolume(shot.voice, EffectiveVolume() * shot.volumeScale);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("audio: the source on '" + Name() + "' is disabled and cannot play");
        return;
    }
    Mixer& mixer = GetMixer();
    // A paused clip goes on from where it stopped; a playing one starts over.
    const double from = paused_ ? Time() : (mixer.IsActive(voice_) ? 0.0 : startTime_);
    // The old voice is stopped only after `from` is known, since Time reads the position from that
    // voice.
    mixer.Stop(voice_);
    voice_ = 0;
    if (paused_) {
        for (const auto& shot : oneShots_) mixer.SetPaused(shot.voice, false);
    }
    paused_ = false;
    startTime_ = 0;
    // Checked after the old voice has stopped, so playing with no clip still ends what was there.
    // IsEmpty also decodes a deferred clip, which the sample rate below needs.
    if (!clip_ || clip_->IsEmpty()) return;
    const auto startFrame = static_cast<long long>(std::llround(from * clip_->SampleRate()));
    voice_ = mixer.Play(clip_, EffectiveVolume(), loop_, startFrame);
}

void AudioSource::Pause() {
    Mixer* mixer = FindMixer();
    if (!mixer || paused_) return;
    // Without this, a source whose one-shots have all ended would count as paused, and its next
    // one-shot would be held silent.
    ForgetEndedOneShots();
    if (!mixer->IsActive(voice_) && oneShots_.empty()) return;
    paused_ = true;
    mixer->SetPaused(voice_, true);
    for (const auto& shot : oneShots_) mixer->SetPaused(shot.voice, true);
}

// Continues the same voices, whereas Play on a paused source replaces the clip's voice with a new
// one at the same position.
void AudioSource::UnPause() {
    Mixer* mixer = FindMixer();
    if (!mixer || !paused_) return;
    paused_ = false;
    mixer->SetPaused(voice_, false);
    for (const auto& shot : oneShots_) mixer->SetPaused(shot.voice, false);
}

void AudioSource::Stop() {
    StopVoices();
    paused_ = false;
    startTime_ = 0;
}

// Forgets the voice ids even when there is no mixer. The paused flag and start time are left to
// Stop.
void AudioSource::StopVoices() {
    if (Mixer* mixer = FindMixer()) {
        mixer->Stop(voice_);
        for (const auto& shot : oneShots_) mixer->Stop(shot.voice);
    }
    voice_ = 0;
    oneShots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!IsActiveAndEnabled()) {
        Log::Warning("audio: the source on '" + Name() + "' is disabled and cannot play");
        return;
    }
    if (!clip || clip->IsEmpty()) return;
    if (!std::isfinite(volumeScale)) {
        // It would reach the mix and spoil every voice playing with it.
        Log::Warning("audio: one-shot '" + clip->Name() + "' on '" + Name() + "' has a volume scale of " +
                     std::to_string(volumeScale) + "; played silent");
        volumeScale = 0.0f;
    }
    ForgetEndedOneShots();
    // Negative scales become 0, while scales above 1 are kept.
    const float scale = std::max(volumeScale, 0.0f);
    Mixer& mixer = GetMixer();
    const Mixer::VoiceId voice = mixer.Play(std::move(clip), EffectiveVolume() * scale, false);
    if (!voice) return;
    // A one-shot asked for while the source is paused waits for UnPause or Play.
    if (paused_) mixer.SetPaused(voice, true);
    oneShots_.push_back(OneShot{voice, scale});
}

double AudioSource::Time() const {
    Mixer* mixer = FindMixer();
    if (!clip_ || !mixer || !mixer->IsActive(voice_)) return startTime_;
    return static_cast<double>(mixer->Position(voice_)) / clip_->SampleRate();
}

// Limited to the clip's length, so without a clip the time is always 0. Asking for the length
// decodes a deferred clip.
void AudioSource::SetTime(double seconds) {
    const double length = clip_ ? clip_->Length() : 0.0;
    const double clamped = std::isnan(seconds) ? 0.0 : std::clamp(seconds, 0.0, length);
    Mixer* mixer = FindMixer();
    if (clip_ && mixer && mixer->IsActive(voice_)) {
        mixer->Seek(voice_, std::llround(clamped * clip_->SampleRate()));
    } else {
        startTime_ = clamped;
    }
}

bool AudioSource::IsPlaying() const {
    if (paused_) return false;
    Mixer* mixer = FindMixer();
    if (!mixer) return false;
    ForgetEndedOneShots();
    return mixer->IsActive(voice_) || !oneShots_.empty();
}

// Const because IsPlaying needs it, hence the mutable list. With no mixer, all one-shots count as
// ended.
void AudioSource::ForgetEndedOneShots() const {
    Mixer* mixer = FindMixer();
    std::erase_if(oneShots_, [mixer](const OneShot& shot) { return !mixer || !mixer->IsActive(shot.voice); });
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

// Stop also resets the time, so enabling the source again starts its clip from the beginning.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { StopVoices(); }

}  // namespace engine
