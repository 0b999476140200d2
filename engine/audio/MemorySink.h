#pragma once

#include <vector>

#include "AudioSink.h"

namespace engine {

// Keeps everything mixed in memory, so tests can read the real signal sample by sample.
class MemorySink : public AudioSink {
public:
    void Write(std::span<const float> stereo) override {
        samples_.insert(samples_.end(), stereo.begin(), stereo.end());
    }

    const std::vector<float>& Samples() const { return samples_; }
    long long Frames() const { return static_cast<long long>(samples_.size() / 2); }
    // Channel 0 is left, 1 right; 0 beyond what was written.
    float At(long long frame, int channel = 0) const;
    void Clear() { samples_.clear(); }

private:
    std::vector<float> samples_;
};

}  // namespace engine
