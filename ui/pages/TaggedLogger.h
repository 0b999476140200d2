#pragma once

#include <string_view>

namespace Kestrelwood::Common {

// A handle on the app's own log (switched by the "LogsEnabled" preference) that writes "TAG: message",
// so one subsystem's lines can be picked out.
class TaggedLogger {
public:
    void Log(std::string_view tag, std::string_view message) const;
    void LogWarning(std::string_view tag, std::string_view message) const;
    void LogError(std::string_view tag, std::string_view message) const;
};

}  // namespace Kestrelwood::Common
