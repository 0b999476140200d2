#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "AudioClip.h"

namespace engine {

// Our own mixer: voices over shared clips, summed into interleaved stereo. It runs on the main thread
// and advances only when asked to render, so a voice's position is exactly the frames rendered since it
// started. Volume changes glide across the next rendered block instead of clicking. A voice that starts
// inside its clip, resumes, jumps, pauses or stops is ramped over a few milliseconds so nothing clicks: what
// it was playing fades out on its own (its id is free at once) while the voice fades in where it now is.
class Mixer {
public:
    using VoiceId = std::uint64_t;  // 0 is never a voice
    static constexpr double kRampSeconds = 0.005;

    // A ramp of 0 seconds cuts voices at once, frame-exact.
    explicit Mixer(int sampleRate, double rampSeconds = kRampSeconds);

    int SampleRate() const { return sampleRate_; }

    // 0 (nothing plays) for an empty clip or one at another rate.
    VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, long long startFrame = 0);
    void Stop(VoiceId voice);
    void SetPaused(VoiceId voice, bool paused);
    void SetVolume(VoiceId voice, float volume);
    void SetLoop(VoiceId voice, bool loop);
    void Seek(VoiceId voice, long long frame);  // clamped to the clip

    // A voice lives (paused or not) until it is stopped or a non-looping voice reaches its clip's end.
    bool IsActive(VoiceId voice) const { return Find(voice) != nullptr; }
    bool IsPaused(VoiceId voice) const;
    long long Position(VoiceId voice) const;  // frames into its clip; 0 once gone
    std::size_t VoiceCount() const;           // live voices, not what is still fading out
    long long RampFrames() const { return rampFrames_; }

    // Writes the next out.size() / 2 frames and advances every playing voice by as many.
    void Render(std::span<float> out);

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const AudioClip> clip;
        long long position;
        float volume;
        float appliedVolume;
        bool loop;
        bool paused;
        long long fade;  // frames into the ramp: the gain is fade / rampFrames_, full at rampFrames_
        bool fadingOut;  // only a fading copy (id 0), which goes once silent
        bool sounded;    // has been mixed since it was played; before that there is nothing to fade
    };
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    // A copy of the voice that fades out from where it is, so the voice itself may stop or jump.
    void FadeOutCopy(const Voice& voice);
    // Adds the voice into `out`; false once it has finished.
    bool MixVoice(Voice& voice, std::span<float> out) const;

    int sampleRate_;
    long long rampFrames_;
    VoiceId nextId_ = 1;
    std::vector<Voice> voices_;
};

}  // namespace engine
