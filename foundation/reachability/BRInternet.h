#pragma once

#include "engine/core/Event.h"
#include "foundation/singletons/GenericDontDestroyOnLoad.h"

// Reachability as the app's screens see it: every read of Status makes one fresh probe of the content
// server (through the platform's reachability service, with its short time-out) and announces a change.
class BRInternet : public GenericDontDestroyOnLoad<BRInternet> {
public:
    engine::Event<bool> onStatusChanged;

    // Probes now; raises onStatusChanged when the result differs from the last one announced.
    bool Status();
    bool CheckInternet();

private:
    bool lastUnchangedStatus = false;
    bool currentInternetConnection = false;
};
