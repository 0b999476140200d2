#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "MicrophoneSource.h"

namespace engine {

// A WAV file played as the microphone (`--microphone FILE.wav`): converted to 16 kHz mono once, then handed
// out from its start at every Open. With a pace of 1 the samples come as fast as a microphone would give
// them; 0 hands them out at once.
class WavMicrophone : public MicrophoneSource {
public:
    explicit WavMicrophone(std::filesystem::path file, double pace = 1.0);

    bool Open(std::string& error) override;
    int Read(std::int16_t* out, int max) override;
    void Close() override {}

    // The file as 16 kHz mono samples; empty with `error` set when it cannot be read.
    static std::vector<std::int16_t> Load(const std::filesystem::path& file, std::string& error);

private:
    std::filesystem::path file_;
    double pace_;
    std::vector<std::int16_t> samples_;
    bool loaded_ = false;
    std::size_t position_ = 0;
    std::chrono::steady_clock::time_point openedAt_;
};

}  // namespace engine
