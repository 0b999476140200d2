#pragma once

#include <span>

namespace engine {

// Where mixed sound goes, one block per frame on the main thread: the device, a capture file, a test.
class AudioSink {
public:
    virtual ~AudioSink() = default;
    // Interleaved stereo at the mixer's rate.
    virtual void Write(std::span<const float> stereo) = 0;
};

}  // namespace engine
