#include "VideoSystem.h"

#include <cstdlib>
#include <string_view>

#include "MpvVideoBackend.h"

namespace engine {

std::unique_ptr<VideoBackend> VideoSystem::Create() {
    if (factory_) return factory_();
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    MpvVideoBackend::Settings settings;
    settings.audio = !(driver && std::string_view(driver) == "dummy");
    return std::make_unique<MpvVideoBackend>(settings);
}

}  // namespace engine
