/*
 * Looks up one sample of the interleaved recording: frame 3, channel 1 is samples_[7].
 */
#include "MemorySink.h"

namespace engine {

float MemorySink::At(long long frame, int channel) const {
    if (frame < 0 || frame >= Frames() || channel < 0 || channel > 1) return 0.0f;
    return samples_[static_cast<std::size_t>(frame) * 2 + static_cast<std::size_t>(channel)];
}

}  // namespace engine
