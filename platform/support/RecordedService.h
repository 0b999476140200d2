#pragma once

#include "CallLog.h"

namespace platform {

// The base of every stand-in: the record of the calls made on it.
class RecordedService {
public:
    virtual ~RecordedService() = default;
    const CallLog& Calls() const { return calls_; }
    void ClearCalls() { calls_.Clear(); }

protected:
    CallLog calls_;
};

}  // namespace platform
