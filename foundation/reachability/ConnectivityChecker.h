#pragma once

#include <functional>

#include "engine/core/Routine.h"

// A check of the connection that waits across frames instead of blocking one: a HEAD of the reachability
// probe's address (by default the content server's version file) with a 5 s limit; the result is true only
// for a 200 answer without a network or HTTP error. Content read from this machine (file://) needs no
// network, so it answers true at once; `--offline` answers false without a request. Nothing in the app
// starts it yet; a component starts it with StartCoroutine.
class ConnectivityChecker {
public:
    static constexpr double kTimeoutSeconds = 5.0;

    static engine::Routine CheckInternetConnection(std::function<void(bool)> syncResult);
};
