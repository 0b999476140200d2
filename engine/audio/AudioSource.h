#pragma once

#include <memory>
#include <vector>

#include "AudioClip.h"
#include "Mixer.h"
#include "engine/core/Component.h"

namespace engine {

// Plays clips from an object. One clip of its own (play, pause, resume, seek, loop) plus any number of
// one-shots that overlap it and each other without replacing it. Volume and mute apply at once to
// everything the source plays, so a tween may set the volume every frame. With play-on-awake the clip
// starts whenever the source becomes enabled; disabling or destroying the source stops it.
class AudioSource : public Component {
public:
    AudioSource();

    // The object's source, or a new one that stays quiet until asked to play.
    static AudioSource* FindOrAddQuiet(GameObject& object);

    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    // A new clip stops what the old one was playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float Volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }

    // Starts the clip from the playback time: where it was paused or last set, else the start. Playing
    // again while it plays restarts it. An empty clip plays nothing.
    void Play();
    void Pause();
    void UnPause();
    // Stops the clip and the one-shots; the playback time goes back to 0.
    void Stop();
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

    // Seconds into the clip; set before Play to choose where it starts.
    double Time() const;
    void SetTime(double seconds);
    // True while the clip or a one-shot is playing and not paused; false as soon as each has ended.
    bool IsPlaying() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct OneShot {
        Mixer::VoiceId voice;
        float volumeScale;
    };
    Mixer* FindMixer() const;
    Mixer& GetMixer();
    float EffectiveVolume() const { return mute_ ? 0.0f : volume_; }
    void ApplyVolume();
    void ForgetEndedOneShots() const;
    void StopVoices();

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    bool paused_ = false;
    double startTime_ = 0;
    Mixer::VoiceId voice_ = 0;
    mutable std::vector<OneShot> oneShots_;
};

}  // namespace engine
