#include "VideoSystem.h"

#include <cstdlib>
#include <string_view>

#include "MpvVideoBackend.h"
#include "engine/audio/AudioDevice.h"

namespace engine {

std::unique_ptr<VideoBackend> VideoSystem::Create() {
    if (factory_) return factory_();
    // Silent where the app's own sound is: headless runs, tests, and a machine without a sound device.
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    MpvVideoBackend::Settings settings;
    settings.audio = !(driver && std::string_view(driver) == "dummy") && AudioDevice::Get().Driver() != "dummy";
    return std::make_unique<MpvVideoBackend>(settings);
}

}  // namespace engine
