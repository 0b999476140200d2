#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "CloudAnalytics.h"
#include "platform/support/JsonLinesFile.h"
#include "platform/support/MainThreadPoster.h"
#include "platform/PlatformSettings.h"

namespace platform {

// The desktop's analytics: events and user properties go to <data>/platform/analytics.jsonl, crash-log
// lines and custom keys to <data>/platform/crash_log.jsonl, one JSON object a line with the simulated or
// real time "t" and nothing that identifies the device or the child. The same objects are kept in memory
// (Records). The dependency check answers "available" unless told otherwise. Without a data folder only
// the memory copy is kept.
class LocalCloudAnalytics : public CloudAnalytics {
public:
    static constexpr const char* kEventsFile = "analytics.jsonl";
    static constexpr const char* kCrashFile = "crash_log.jsonl";

    LocalCloudAnalytics(engine::World& world, const PlatformSettings& settings);

    void SetDependenciesAvailable(bool available) { dependenciesAvailable_ = available; }

    void CheckDependencies(std::function<void(bool available)> done) override;
    bool IsReady() const override { return ready_; }
    void SetEnvironment(std::string environment) override;
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void CrashLog(const std::string& line) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void SetFatalOnUncaughtException(bool fatal) override;

    const std::vector<nlohmann::json>& Records() const { return records_; }
    const std::string& Environment() const { return environment_; }

private:
    void Write(JsonLinesFile* file, nlohmann::json record);

    MainThreadPoster poster_;
    std::optional<JsonLinesFile> events_;
    std::optional<JsonLinesFile> crashes_;
    std::vector<nlohmann::json> records_;
    std::string environment_;
    bool dependenciesAvailable_ = true;
    bool ready_ = false;
};

}  // namespace platform
