#pragma once

#include <string>

#include "platform/PlatformSettings.h"
#include "platform/support/RecordedService.h"

namespace engine {
class World;
}

namespace platform {

// The device's unique id: a random id made once and kept in <data>/platform/device_id, never the
// machine's own id, so it identifies only this install and goes with it.
class DeviceId : public RecordedService {
public:
    static constexpr const char* kFileName = "device_id";

    DeviceId(engine::World& world, const PlatformSettings& settings);

    const std::string& Value();

private:
    std::filesystem::path dataFolder_;
    std::string value_;
};

}  // namespace platform
