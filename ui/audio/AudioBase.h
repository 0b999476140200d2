#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
}

// One fixed clip on a UI element, played by the event subclass that sits beside it. While enabled it also
// replays (or, with sound off, silences) its clip whenever a setting changes.
class AudioBase : public engine::Component {
public:
    std::shared_ptr<const engine::AudioClip> audioClip;

    // The source of this object, added on first use when it has none.
    engine::AudioSource* GetAudioSource();

    // Plays the clip from its start when the sound switch is on, else stops it.
    void PlayAudio();
    // Volume 0 and stop.
    void StopAudio();
    void FadeInAudio();
    void FadeOutAudio();
    void SetAudioVolume(float Volume0to1);
    void PauseAudio();
    void ResumeAudio();
    void SetAudioClip(std::shared_ptr<const engine::AudioClip> audClip) { audioClip = std::move(audClip); }
    const std::shared_ptr<const engine::AudioClip>& GetAudioClip() const { return audioClip; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    engine::Routine FadeInAudioCoroutine();
    engine::Routine FadeOutAudioCoroutine();

private:
    engine::Routine FadeTo(float volume, double seconds);

    engine::Ref<engine::AudioSource> _audioSource;
};
