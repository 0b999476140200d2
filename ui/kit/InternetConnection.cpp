/*
 * Asks the platform's reachability service through the current world, afresh at each call, and
 * answers false without one.
 */
#include "ui/kit/InternetConnection.h"

#include "engine/core/World.h"
#include "platform/Platform.h"
#include "platform/reachability/Reachability.h"

namespace Toyhouse::Pool::Util {

bool InternetConnection::IsInternetRecheable() {
    auto* world = engine::World::Current();
    return world && world->Service<platform::Platform>().Get<platform::Reachability>().PlatformReachable();
}

}  // namespace Toyhouse::Pool::Util
