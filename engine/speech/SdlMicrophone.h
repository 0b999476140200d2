#pragma once

#include <cstdint>

#include "MicrophoneSource.h"

namespace engine {

// The default capture device through SDL, asked for 16 kHz mono; SDL converts whatever the device gives.
class SdlMicrophone : public MicrophoneSource {
public:
    ~SdlMicrophone() override;
    bool Open(std::string& error) override;
    int Read(std::int16_t* out, int max) override;
    void Close() override;

private:
    std::uint32_t device_ = 0;
    bool subsystem_ = false;
};

}  // namespace engine
