/*
 * Passes each block of mixed stereo straight to the shared device.
 */
#include "DeviceSink.h"

#include "AudioDevice.h"

namespace engine {

void DeviceSink::Write(std::span<const float> stereo) { AudioDevice::Get().Submit(stereo); }

}  // namespace engine
