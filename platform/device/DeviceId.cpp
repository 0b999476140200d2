/*
 * Obtains the id at the first call to Value and keeps it in memory; while it is empty, the next
 * call asks again.
 */
#include "DeviceId.h"

#include "platform/support/PersistentId.h"
#include "engine/core/World.h"

namespace platform {

DeviceId::DeviceId(engine::World& world, const PlatformSettings& settings) : dataFolder_(settings.dataFolder) {
    calls_.SetClock(&world.GetClock());
}

const std::string& DeviceId::Value() {
    calls_.Record("Value");
    if (value_.empty()) value_ = PersistentId::LoadOrCreate(dataFolder_, kFileName);
    return value_;
}

}  // namespace platform
