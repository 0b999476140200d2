#pragma once

#include <string>

namespace Kestrelwood::Common {

// This install's device identifier, as the platform keeps it; empty without a world.
class UniqueDeviceId {
public:
    static std::string FingerPrint();
};

}  // namespace Kestrelwood::Common
