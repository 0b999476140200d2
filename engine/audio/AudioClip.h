#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A sound held as interleaved stereo float samples at the sound device's rate, ready to mix. Clips are
// immutable and shared between sources. A file that is missing or cannot be decoded gives an empty clip
// (length 0, one log line), so callers that wait for its end still go on.
class AudioClip {
public:
    static constexpr int kChannels = 2;

    // WAV, MP3 or OGG; named with the file's base name (no extension).
    static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& file);
    // The same, read and decoded when first used (its length, samples or emptiness asked for, as playing it
    // does), so a table of many clips costs nothing until one plays.
    static std::shared_ptr<const AudioClip> Deferred(const std::filesystem::path& file);
    static std::shared_ptr<const AudioClip> FromMemory(std::span<const std::byte> bytes, std::string name);
    // A sine of `frequency` Hz lasting `seconds`.
    static std::shared_ptr<const AudioClip> Tone(std::string name, double frequency, double seconds,
                                                 float amplitude = 0.5f);
    // Samples in any layout and rate (interleaved, `channels` per frame); the length stays exactly
    // frames / `frequency` even where the device rate rounds it.
    static std::shared_ptr<const AudioClip> FromPcm(std::string name, std::span<const float> samples, int channels,
                                                    int frequency);
    static std::shared_ptr<const AudioClip> Empty(std::string name);

    const std::string& Name() const { return name_; }
    double Length() const { return Settled().length_; }
    bool IsEmpty() const { return Settled().samples_.empty(); }
    int SampleRate() const { return Settled().sampleRate_; }
    long long Frames() const { return static_cast<long long>(Settled().samples_.size() / kChannels); }
    std::span<const float> Samples() const { return Settled().samples_; }

private:
    AudioClip(std::string name, std::vector<float> stereo, int sampleRate, double length);
    static std::shared_ptr<const AudioClip> Decode(std::span<const std::byte> bytes, std::string name,
                                                   const std::string& origin);
    // A deferred clip's samples, decoded once (on whichever thread asks first).
    const AudioClip& Settled() const;

    std::string name_;
    // Written once, by the first use of a deferred clip, before anyone reads them.
    mutable std::vector<float> samples_;
    mutable int sampleRate_;
    mutable double length_;
    std::filesystem::path deferredFile_;
    mutable std::once_flag decoded_;
};

}  // namespace engine
