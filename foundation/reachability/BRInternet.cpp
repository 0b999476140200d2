#include "foundation/reachability/BRInternet.h"

#include "engine/core/World.h"
#include "platform/Platform.h"

bool BRInternet::CheckInternet() {
    auto* world = engine::World::Current();
    currentInternetConnection = world && world->Service<platform::Platform>().Get<platform::Reachability>().Probe();
    return currentInternetConnection;
}

bool BRInternet::Status() {
    CheckInternet();
    if (currentInternetConnection != lastUnchangedStatus) {
        lastUnchangedStatus = currentInternetConnection;
        onStatusChanged.Invoke(lastUnchangedStatus);
    }
    return currentInternetConnection;
}
