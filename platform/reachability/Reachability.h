#pragma once

#include "platform/support/RecordedService.h"

namespace platform {

// Two separate answers the app reads: the probe (a real request to the content server, which blocks the
// caller for at most a short time-out) and the platform's cheap reachability flag (no network access).
class Reachability : public RecordedService {
  public:
    virtual bool Probe() = 0;
    virtual bool PlatformReachable() = 0;
};

}  // namespace platform
