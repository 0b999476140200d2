/*
 * Turns sound files, bytes in memory, generated tones and raw samples into clips of interleaved
 * float stereo at the device's rate. Loading from a file or from memory ends in Decode, which
 * needs the device open because SDL2_mixer converts to the open device's format; Tone and FromPcm
 * compute their samples directly. A deferred clip stores just its path and name until Settled runs
 * Load once and copies the result in. Failures are logged and give an empty clip, never a null
 * pointer.
 */
#include "AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <numbers>

#include "AudioDevice.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using ChunkPtr = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

// The decoder hands back the device's layout; the mixer wants float stereo at the same rate.
std::vector<float> ToFloatStereo(const Mix_Chunk& chunk, std::string& error) {
    // The spec is that of the open device, since Mix_LoadWAV_RW has already converted the chunk to
    // it. The rate goes in and out unchanged, so only sample format and channel count can differ.
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate, AUDIO_F32SYS, AudioClip::kChannels, rate) <
        0) {
        error = SDL_GetError();
        return {};
    }
    // SDL converts in place, so the buffer must hold the largest intermediate size, which is the
    // input length times len_mult.
    std::vector<Uint8> buffer(static_cast<std::size_t>(chunk.alen) *
                              static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(buffer.data(), chunk.abuf, chunk.alen);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(chunk.alen);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        error = SDL_GetError();
        return {};
    }
    const int bytes = cvt.needed ? cvt.len_cvt : cvt.len;
    // Dividing and multiplying by the channel count cuts the data to whole frames: 20 bytes are 5
    // floats, which gives 2 frames or 4 floats.
    std::vector<float> stereo(static_cast<std::size_t>(bytes) / sizeof(float) / AudioClip::kChannels *
                              AudioClip::kChannels);
    std::memcpy(stereo.data(), buffer.data(), stereo.size() * sizeof(float));
    return stereo;
}

// The channel is clamped to the last one present, so mono input feeds both stereo sides. The
// caller keeps `frame` in range.
float SampleAt(std::span<const float> samples, int channels, long long frame, int channel) {
    return samples[static_cast<std::size_t>(frame) * static_cast<std::size_t>(channels) +
                   static_cast<std::size_t>(std::min(channel, channels - 1))];
}

// Clips are kept at the rate the device really opened with, so the device is opened first.
int MixRate() {
    // The result of Open is ignored on purpose: without a device SampleRate still returns a usable
    // rate, so generated clips keep their samples and length.
    AudioDevice& device = AudioDevice::Get();
    device.Open();
    return device.SampleRate();
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> stereo, int sampleRate, double length)
    : name_(std::move(name)), samples_(std::move(stereo)), sampleRate_(sampleRate), length_(length) {}

// Does not open the device itself, so the clip carries whatever rate the device reports at that
// moment.
std::shared_ptr<const AudioClip> AudioClip::Empty(std::string name) {
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), {}, AudioDevice::Get().SampleRate(), 0.0));
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& file) {
    std::string name = file.stem().string();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("audio: cannot open clip file '" + file.string() + "'");
        return Empty(std::move(name));
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Decode(std::as_bytes(std::span<const char>(bytes)), std::move(name), "file '" + file.string() + "'");
}

std::shared_ptr<const AudioClip> AudioClip::Deferred(const std::filesystem::path& file) {
    // Rate 0 and length 0 are placeholders that the public getters never show, as they go through
    // Settled first. The name is final already, so asking for it decodes nothing.
    auto clip = std::shared_ptr<AudioClip>(new AudioClip(file.stem().string(), {}, 0, 0.0));
    clip->deferredFile_ = file;
    return clip;
}

const AudioClip& AudioClip::Settled() const {
    if (!deferredFile_.empty()) {
        // Other threads asking at the same time wait here until the three fields are written. A
        // failed load also counts as done: the clip stays empty and the file is not tried again.
        std::call_once(decoded_, [this] {
            const auto decoded = Load(deferredFile_);
            samples_ = std::vector<float>(decoded->samples_.begin(), decoded->samples_.end());
            sampleRate_ = decoded->sampleRate_;
            length_ = decoded->length_;
        });
    }
    return *this;
}

std::shared_ptr<const AudioClip> AudioClip::FromMemory(std::span<const std::byte> bytes, std::string name) {
    // Built in its own statement because the name is moved away in the call below.
    const std::string origin = "clip '" + name + "'";
    return Decode(bytes, std::move(name), origin);
}

std::shared_ptr<const AudioClip> AudioClip::Decode(std::span<const std::byte> bytes, std::string name,
                                                   const std::string& origin) {
    AudioDevice& device = AudioDevice::Get();
    if (!device.Open()) {
        Log::Error("audio: cannot decode " + origin + ": no sound device");
        return Empty(std::move(name));
    }
    if (bytes.empty()) {
        Log::Error("audio: cannot decode " + origin + ": it is empty");
        return Empty(std::move(name));
    }
    // No sound format fits in fewer bytes, and the mixer leaks its reader on such input.
    constexpr std::size_t kShortestSound = 12;
    if (bytes.size() < kShortestSound) {
        Log::Error("audio: cannot decode " + origin + ": too short to hold a sound");
        return Empty(std::move(name));
    }
    // SDL_RWFromConstMem takes its size as an int, so a larger size would not survive the cast.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        Log::Error("audio: cannot decode " + origin + ": it is too large");
        return Empty(std::move(name));
    }
    // SDL reads the caller's bytes in place, so they must stay alive until the chunk is loaded.
    // The argument 1 makes the mixer close the reader, also when decoding fails.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    ChunkPtr chunk(rw ? Mix_LoadWAV_RW(rw, 1) : nullptr, &Mix_FreeChunk);
    std::string error;
    std::vector<float> stereo;
    if (!chunk) {
        error = Mix_GetError();
    } else {
        stereo = ToFloatStereo(*chunk, error);
    }
    if (!error.empty()) {
        Log::Error("audio: cannot decode " + origin + ": " + error);
        return Empty(std::move(name));
    }
    const int rate = device.SampleRate();
    // Whole frames over rate: 96000 floats are 48000 frames, or 1.0 second at 48000 Hz. It is
    // worked out before the samples are moved into the clip.
    const double length = static_cast<double>(stereo.size() / kChannels) / rate;
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), std::move(stereo), rate, length));
}

std::shared_ptr<const AudioClip> AudioClip::Tone(std::string name, double frequency, double seconds, float amplitude) {
    const int rate = MixRate();
    // Negative durations become 0 frames and so an empty clip. The stored length comes from the
    // rounded frame count, not from `seconds`.
    const auto frames = static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * rate));
    std::vector<float> stereo(frames * kChannels);
    for (std::size_t i = 0; i < frames; ++i) {
        const auto value = static_cast<float>(
            amplitude * std::sin(2.0 * std::numbers::pi * frequency * static_cast<double>(i) / rate));
        stereo[i * 2] = value;
        stereo[i * 2 + 1] = value;
    }
    return std::shared_ptr<const AudioClip>(
        new AudioClip(std::move(name), std::move(stereo), rate, static_cast<double>(frames) / rate));
}

std::shared_ptr<const AudioClip> AudioClip::FromPcm(std::string name, std::span<const float> samples, int channels,
                                                    int frequency) {
    if (channels <= 0 || frequency <= 0) {
        Log::Error("audio: clip '" + name + "' has no valid channel count or frequency");
        return Empty(std::move(name));
    }
    const int rate = MixRate();
    // Samples that do not fill a last frame are ignored: 7 samples in 2 channels make 3 frames.
    const long long inFrames = static_cast<long long>(samples.size()) / channels;
    const double length = static_cast<double>(inFrames) / frequency;
    // Linear resampling is plenty for the short generated clips that come this way.
    const long long outFrames = inFrames > 0 ? std::max(1LL, std::llround(length * rate)) : 0;
    std::vector<float> stereo(static_cast<std::size_t>(outFrames) * kChannels);
    for (long long i = 0; i < outFrames; ++i) {
        // Position in the input, computed from the index so errors do not add up. From 24000 to
        // 48000 Hz, output frame 3 lies at 1.5, halfway between input frames 1 and 2.
        const double at = static_cast<double>(i) * frequency / rate;
        // Both neighbours are held at the last input frame, so output beyond it repeats that frame
        // instead of reading past the end.
        const auto first = std::min(static_cast<long long>(at), inFrames - 1);
        const auto second = std::min(first + 1, inFrames - 1);
        const auto blend = static_cast<float>(at - static_cast<double>(first));
        for (int c = 0; c < kChannels; ++c) {
            const float a = SampleAt(samples, channels, first, c), b = SampleAt(samples, channels, second, c);
            stereo[static_cast<std::size_t>(i) * kChannels + static_cast<std::size_t>(c)] = a + (b - a) * blend;
        }
    }
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), std::move(stereo), rate, length));
}

}  // namespace engine
