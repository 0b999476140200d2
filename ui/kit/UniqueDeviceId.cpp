/*
 * Asks the current world's platform service for the identifier on every call and keeps no copy of
 * it here.
 */
#include "ui/kit/UniqueDeviceId.h"

#include "engine/core/World.h"
#include "platform/device/DeviceId.h"
#include "platform/Platform.h"

namespace Kestrelwood::Common {

std::string UniqueDeviceId::FingerPrint() {
    auto* world = engine::World::Current();
    if (!world) return {};
    return world->Service<platform::Platform>().Get<platform::DeviceId>().Value();
}

}  // namespace Kestrelwood::Common
