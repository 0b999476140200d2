/*
 * Opens the sound device, queues mixed stereo for it and feeds that queue to the device's own
 * thread. Submit writes to the ring on the main thread; SDL2_mixer calls MusicHook on the device
 * thread, and Fill drains the ring into the output. Open must succeed before Submit queues
 * anything, and Close allows a new attempt.
 */
#include "AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int kChunkFrames = 1024;
constexpr int kHookScratchFrames = 4096;
}  // namespace

AudioDevice& AudioDevice::Get() {
    // Never destroyed, so static destructors never race the device thread; the thread itself is joined by
    // the close at exit.
    static AudioDevice* device = new AudioDevice();
    return *device;
}

// Open calls this after each success, but the static local registers the handler only once per
// process.
void AudioDevice::CloseAtExit() {
    // Registered after the leak check's own exit handler, so it runs first: a device thread still starting
    // then would otherwise look like a leak.
    static const bool registered = std::atexit([] { Get().Close(); }) == 0;
    (void)registered;
}

// At 48000 Hz this asks for 96000 floats, one second of stereo. Submit's limit of a quarter second
// therefore still fits at device rates up to 192000 Hz. The scratch buffer is allocated here so
// that Fill need not allocate on the device thread.
AudioDevice::AudioDevice()
    : ring_(static_cast<std::size_t>(kDefaultSampleRate * kMaxQueuedSeconds * 4) * 2),
      hookScratch_(kHookScratchFrames * 2) {}

bool AudioDevice::TryOpen() {
    // The hint has to be set before the audio subsystem starts, and override priority lets it win
    // over the environment variable.
    if (!driver_.empty()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver_.c_str(), SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(kDefaultSampleRate, AUDIO_F32SYS, 2, kChunkFrames) != 0) {
        // Undone completely, because SDL picks a driver only when the subsystem starts afresh,
        // which the dummy retry in Open relies on.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

bool AudioDevice::Open() {
    if (openTried_) return open_;
    openTried_ = true;
    if (!TryOpen()) {
        // Copied now, since the second attempt can overwrite SDL's error text.
        const std::string error = SDL_GetError();
        if (driver_ == "dummy") {
            Log::Error("audio: cannot open the sound device: " + error);
            return false;
        }
        Log::Warning("audio: cannot open the sound device (" + error + "); using the silent dummy driver");
        // The fallback sticks: a later Close and Open uses the dummy driver again unless SetDriver
        // changes it.
        driver_ = "dummy";
        if (!TryOpen()) {
            Log::Error(std::string("audio: cannot open the dummy sound device: ") + SDL_GetError());
            return false;
        }
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    if (format != AUDIO_F32SYS) {
        // Opened without format changes, so SDL converts for us; anything else is a broken driver.
        Log::Error("audio: the sound device refused float samples");
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    sampleRate_ = rate;
    deviceChannels_ = std::max(channels, 1);
    primed_ = false;
    open_ = true;
    // Hooked last, because the device thread may call Fill at once and reads the channel count and
    // primed flag set above.
    Mix_HookMusic(&AudioDevice::MusicHook, this);
    CloseAtExit();
    return true;
}

void AudioDevice::Close() {
    if (open_) {
        // The hook goes first, so the device thread stops calling into this object before the
        // device closes.
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    open_ = false;
    openTried_ = false;
}

void AudioDevice::Submit(std::span<const float> stereo) {
    if (!open_) return;
    const auto limit = static_cast<std::size_t>(sampleRate_ * kMaxQueuedSeconds) * 2;
    // A block is queued whole or dropped whole. At 48000 Hz the limit is 24000 floats, so with
    // 23000 waiting a block of 1600 is dropped.
    if (ring_.Available() + stereo.size() > limit) return;
    ring_.Write(stereo);
}

void AudioDevice::MusicHook(void* self, std::uint8_t* stream, int bytes) {
    auto* device = static_cast<AudioDevice*>(self);
    const int frameBytes = static_cast<int>(sizeof(float)) * device->deviceChannels_;
    device->Fill(reinterpret_cast<float*>(stream), bytes / frameBytes);
}

void AudioDevice::Fill(float* out, int frames) {
    const int channels = deviceChannels_;
    // Starting from silence lets the early returns below leave the rest of the output valid, and
    // keeps channels past the second quiet.
    std::memset(out, 0, sizeof(float) * static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
    if (!primed_) {
        if (ring_.Available() < static_cast<std::size_t>(kRestartFrames) * 2) return;
        primed_ = true;
    }
    int done = 0;
    while (done < frames) {
        const int want = std::min(frames - done, kHookScratchFrames);
        // The ring counts single floats, so the result is halved to get frames.
        const std::size_t got =
            ring_.Read(std::span<float>(hookScratch_.data(), static_cast<std::size_t>(want) * 2)) / 2;
        for (std::size_t i = 0; i < got; ++i) {
            float* frame = out + (static_cast<std::size_t>(done) + i) * static_cast<std::size_t>(channels);
            const float left = hookScratch_[i * 2], right = hookScratch_[i * 2 + 1];
            if (channels == 1) {
                // The average keeps two full-scale sides within range.
                frame[0] = 0.5f * (left + right);
            } else {
                frame[0] = left;
                frame[1] = right;
            }
        }
        done += static_cast<int>(got);
        if (got < static_cast<std::size_t>(want)) {
            primed_ = false;  // ran dry: the rest stays silent
            return;
        }
    }
}

}  // namespace engine
