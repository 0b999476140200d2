#pragma once

#include <functional>
#include <string>

#include "platform/support/RecordedService.h"

namespace platform {

// Cloud analytics with its crash reporter. Ready only once the dependency check has passed; the check's
// continuation runs on a later frame.
class CloudAnalytics : public RecordedService {
public:
    virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
    virtual bool IsReady() const = 0;
    // The environment the data is filed under ("production" for the Mossy Pip edition).
    virtual void SetEnvironment(std::string environment) = 0;

    virtual void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

    // The crash reporter.
    virtual void CrashLog(const std::string& line) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void SetFatalOnUncaughtException(bool fatal) = 0;
};

}  // namespace platform
