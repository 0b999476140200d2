#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"

namespace engine {
class AudioSource;
}

class AudioComponentData;

// Per-scene sounds looked up by tag in the scene's AudioComponentData. Every play decision reads the sound
// switch of the state record afresh.
class AudioController : public engine::Component {
public:
    enum class EAudioLayer { Sound = 0, Music = 1 };

    // Set in the scene; without it no tag is found.
    std::shared_ptr<const AudioComponentData> audioData;

    // Applied by AudioBase.PlayAudio; written by AudioBase.SetAudioVolume.
    static inline float Volume = 1.0f;
    static inline float AudioFadeInDelay = 0.0f;
    static inline float AudioFadeOutDelay = 0.0f;
    // The current language's voice-overs by tag, filled by the configuration's voice-over fetch; an
    // entry is empty when its clip did not arrive.
    static inline std::map<std::string, std::shared_ptr<const engine::AudioClip>> AudioClips;
    // True once that fetch has run.
    static inline bool LocalizedAudioCached = false;
    // The voice-over fetched for `tag`, else `standIn`.
    static std::shared_ptr<const engine::AudioClip> VoiceOr(const std::string& tag,
                                                            std::shared_ptr<const engine::AudioClip> standIn);
    static inline const engine::RunReset runReset_ =
        engine::RunReset::Restoring(Volume, AudioFadeInDelay, AudioFadeOutDelay, AudioClips, LocalizedAudioCached);

    // The saved switch of `layer`; a switch the record does not hold counts as on, as a new record has it.
    static bool IsLayerOn(EAudioLayer layer);

    bool IsInitialized() const { return _IsInitialized; }
    void SetIsInitialized(bool initialized) { _IsInitialized = initialized; }
    // The source of this object, added on first use when it has none.
    engine::AudioSource* GetAudioSource();

    // Plays the tagged clip once and calls `onComplete` after the clip's length; at once when nothing
    // plays (sound off or no such tag). The completion is not cancelled by StopAudio or a later trigger,
    // but it is dropped once this controller is destroyed.
    void TriggerAudio(const std::string& audioName, std::function<void()> onComplete);
    void TriggerAudio(const std::string& tag);
    // Plays the tagged clip once at its record's volume, which stays on the source.
    void PlayAudioByTag(const std::string& audioName);
    void StopAudio(std::function<void()> onComplete);
    void StopAudio();
    // Seconds of the tagged clip; 0 when the tag is not found.
    double GetAudioLength(const std::string& audioName) const;
    bool IsPlaying();
    // The stop step before each trigger.
    void DetectAudio();

private:
    bool _IsInitialized = false;
    engine::Ref<engine::AudioSource> _audioSource;
};
