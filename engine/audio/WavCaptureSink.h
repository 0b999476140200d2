#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>

#include "AudioSink.h"

namespace engine {

// Writes the mix to a 16-bit stereo PCM WAV file (the app's --audio-capture), so a run's real signal can
// be checked afterwards. The header's sizes are brought up to date on Flush and Close.
class WavCaptureSink : public AudioSink {
public:
    // Null (and one log line) when the file cannot be created.
    static std::unique_ptr<WavCaptureSink> Create(const std::filesystem::path& file, int sampleRate);
    ~WavCaptureSink() override;

    void Write(std::span<const float> stereo) override;
    void Flush();
    void Close();
    long long FramesWritten() const { return frames_; }
    const std::filesystem::path& Path() const { return path_; }

private:
    WavCaptureSink(std::filesystem::path file, std::ofstream out);
    void WriteHeader(int sampleRate);
    void PatchSizes();

    std::filesystem::path path_;
    std::ofstream out_;
    long long frames_ = 0;
    bool failed_ = false;
};

}  // namespace engine
