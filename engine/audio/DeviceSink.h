#pragma once

#include "AudioSink.h"

namespace engine {

// Hands the mix to the sound device's queue.
class DeviceSink : public AudioSink {
public:
    void Write(std::span<const float> stereo) override;
};

}  // namespace engine
