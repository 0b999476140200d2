#pragma once

#include "engine/core/Event.h"
#include "foundation/singletons/GenericDontDestroyOnLoad.h"

// Reachability as the app's screens see it: every read of Status asks the platform's probe (which asks the
// content server with a short time-out, and shares one answer among the reads of a few seconds) and
// announces a change.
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
