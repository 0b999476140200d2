#pragma once

#include "platform/support/RecordedService.h"

namespace platform {

// Two separate answers the app reads: the probe (a request to the content server, which blocks the caller
// for at most a short time-out) and the platform's reachability flag, which is cheap to read often.
class Reachability : public RecordedService {
public:
    virtual bool Probe() = 0;
    virtual bool PlatformReachable() = 0;
};

}  // namespace platform
