#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "SampleRing.h"

namespace engine {

// The process's one sound device, opened through SDL2_mixer (which decodes only once its device is open).
// Our mixer's output reaches the device through the mixer library's music hook, which only drains a
// sample queue; no engine object is touched on the device's thread. When the configured driver (the
// SDL_AUDIODRIVER switch) cannot open, it falls back to SDL's dummy driver so clips still decode. An open
// device is closed when the process exits, which joins SDL's device thread.
class AudioDevice {
public:
    static constexpr int kDefaultSampleRate = 48000;
    // How much mixed sound may wait for the device; more is dropped (a simulated run mixes faster than
    // the device plays).
    static constexpr double kMaxQueuedSeconds = 0.25;
    // After running dry the device waits for this much before playing again, so it does not stutter.
    static constexpr int kRestartFrames = 2048;

    static AudioDevice& Get();

    // Opens at most once until Close; false (logged once) when not even the dummy driver opens.
    bool Open();
    bool IsOpen() const { return open_; }
    void Close();
    // The driver to use from the next Open (headless runs pass "dummy"); empty means SDL's own choice.
    void SetDriver(std::string driver) { driver_ = std::move(driver); }
    const std::string& Driver() const { return driver_; }

    // The rate every clip is decoded to and the mixer runs at.
    int SampleRate() const { return sampleRate_; }
    int DeviceChannels() const { return deviceChannels_; }

    // Main thread: queues interleaved stereo for the device (dropped when the device is closed or full).
    void Submit(std::span<const float> stereo);
    std::size_t QueuedFrames() const { return ring_.Available() / 2; }

private:
    AudioDevice();
    bool TryOpen();
    static void CloseAtExit();
    static void MusicHook(void* self, std::uint8_t* stream, int bytes);
    void Fill(float* out, int frames);

    SampleRing ring_;
    std::vector<float> hookScratch_;
    std::string driver_;
    bool openTried_ = false;
    bool open_ = false;
    bool primed_ = false;  // device thread only
    int sampleRate_ = kDefaultSampleRate;
    int deviceChannels_ = 2;
};

}  // namespace engine
