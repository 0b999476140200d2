#pragma once

// Engine sound.
//
// What it does: clips decoded by SDL2_mixer (WAV, MP3, OGG) or generated, to float stereo at the device's
// rate (AudioClip); AudioSource components on objects (play, pause, seek, loop, volume, mute, one-shots
// that overlap); our own Mixer, which this world service advances on the main thread by exactly the
// frames of each frame's unscaled time (so simulated runs are sample-exact); sinks that receive the mix:
// the sound device (AudioDevice, fed through SDL2_mixer's music hook, whose thread only drains a queue),
// a WAV capture file and an in-memory sink for tests. The mixer ramps every start inside a clip, stop, pause
// and jump over a few milliseconds, so nothing clicks. Instrument notes and pieces are rendered offline from
// a General MIDI soundfont (InstrumentSynth), noise effects shaped in code (ShapedNoise).
// What it does not: 3D positioning, pitch, streaming of long files (clips are decoded whole), effects.
// Switches: SDL_AUDIODRIVER (SDL's driver; "dummy" in headless runs and tests, and the fallback when no
// device opens); the app's --audio-capture FILE maps to StartCapture.

#include <filesystem>
#include <memory>
#include <vector>

#include "AudioSink.h"
#include "Mixer.h"
#include "WavCaptureSink.h"

namespace engine {

class World;

// The sound of one world: its mixer and sinks, mixed at the start of every frame (the input phase) up to
// the frame's unscaled time. A voice started during a frame therefore begins at that frame's time.
class AudioSystem {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    Mixer& GetMixer() { return mixer_; }
    int SampleRate() const { return mixer_.SampleRate(); }
    // Frames mixed since the world's time 0 (the service starts counting at the time it was made).
    long long MixedFrames() const { return mixedFrames_; }

    void AddSink(std::shared_ptr<AudioSink> sink);
    void RemoveSink(const std::shared_ptr<AudioSink>& sink);
    // Writes everything mixed from now on to a WAV file; false (logged) when it cannot be created.
    bool StartCapture(const std::filesystem::path& file);
    void StopCapture();
    // Whether the mix also goes to the sound device (on by default).
    void SetDeviceOutput(bool enabled);

private:
    void MixUpToNow();

    World& world_;
    Mixer mixer_;
    std::uint64_t hook_;
    long long mixedFrames_;
    std::vector<std::shared_ptr<AudioSink>> sinks_;
    std::shared_ptr<AudioSink> deviceSink_;
    std::shared_ptr<WavCaptureSink> capture_;
    std::vector<float> block_;
};

}  // namespace engine
