/*
 * Probes on every call and logs each result to analytics. CheckInternet only refreshes the current
 * result; Status also compares it with the last announced one and raises the event.
 */
#include "foundation/reachability/BRInternet.h"

#include "engine/core/World.h"
#include "platform/Platform.h"
#include "services/analytics/AnalyticsManager.h"

bool BRInternet::CheckInternet() {
    auto* world = engine::World::Current();
    currentInternetConnection = world && world->Service<platform::Platform>().Get<platform::Reachability>().Probe();
    Brelmor::Analytics::AnalyticsManager::LogEvent("internet_check", "selected",
                                                   currentInternetConnection ? "true" : "false");
    return currentInternetConnection;
}

bool BRInternet::Status() {
    CheckInternet();
    if (currentInternetConnection != lastUnchangedStatus) {
        // Stored before the event goes out, so a handler that calls Status and gets the same
        // result does not raise it again. The start value is false: results false, true, true,
        // false announce true, then false.
        lastUnchangedStatus = currentInternetConnection;
        onStatusChanged.Invoke(lastUnchangedStatus);
    }
    return currentInternetConnection;
}
