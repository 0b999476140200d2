#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Where a listening run's sound comes from: 16 kHz mono 16-bit samples, read on the recogniser's thread.
class MicrophoneSource {
public:
    static constexpr int kSampleRate = 16000;
    static constexpr int kEndOfStream = -1;

    virtual ~MicrophoneSource() = default;
    // False with a reason when there is nothing to listen to.
    virtual bool Open(std::string& error) = 0;
    // Up to `max` samples, waiting briefly when none are ready (0 then); kEndOfStream when the source ran out.
    virtual int Read(std::int16_t* out, int max) = 0;
    virtual void Close() = 0;
};

}  // namespace engine
