/*
 * Keeps analytics and crash-reporter data on the local machine. Each call is first noted in
 * calls_; events, properties, log lines and custom keys then go through Write, which stamps the
 * time, appends to the matching file and keeps a copy in memory. Readiness comes only from the
 * posted dependency check, and the logging methods do not wait for it.
 */
#include "LocalCloudAnalytics.h"

#include "engine/core/World.h"

namespace platform {

LocalCloudAnalytics::LocalCloudAnalytics(engine::World& world, const PlatformSettings& settings) : poster_(world) {
    calls_.SetClock(&world.GetClock());
    if (!settings.dataFolder.empty()) {
        events_.emplace(settings.PlatformFolder() / kEventsFile);
        crashes_.emplace(settings.PlatformFolder() / kCrashFile);
    }
}

void LocalCloudAnalytics::CheckDependencies(std::function<void(bool available)> done) {
    calls_.Record("CheckDependencies");
    poster_.Post([this, done = std::move(done)] {
        // The setting is read when the callback runs, so a change made after CheckDependencies was
        // called still counts. ready_ is set first, so IsReady agrees with the answer inside done.
        ready_ = dependenciesAvailable_;
        if (done) done(ready_);
    });
}

void LocalCloudAnalytics::SetEnvironment(std::string environment) {
    calls_.Record("SetEnvironment", {{"environment", environment}});
    // Kept in memory only; the written records do not carry it.
    environment_ = std::move(environment);
}

// A null file means memory only. The append must come before the move, which empties the record.
void LocalCloudAnalytics::Write(JsonLinesFile* file, nlohmann::json record) {
    record["t"] = poster_.World().GetClock().RealtimeSinceStartup();
    if (file) file->Append(record);
    records_.push_back(std::move(record));
}

void LocalCloudAnalytics::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    calls_.Record("LogEvent", {{"name", name}, {"parameter", parameter}, {"value", value}});
    Write(events_ ? &*events_ : nullptr, {{"kind", "event"}, {"name", name}, {"params", {{parameter, value}}}});
}

void LocalCloudAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    calls_.Record("SetUserProperty", {{"name", name}, {"value", value}});
    Write(events_ ? &*events_ : nullptr, {{"kind", "user_property"}, {"name", name}, {"value", value}});
}

void LocalCloudAnalytics::CrashLog(const std::string& line) {
    calls_.Record("CrashLog", {{"line", line}});
    Write(crashes_ ? &*crashes_ : nullptr, {{"kind", "log"}, {"line", line}});
}

void LocalCloudAnalytics::SetCustomKey(const std::string& key, const std::string& value) {
    calls_.Record("SetCustomKey", {{"key", key}, {"value", value}});
    Write(crashes_ ? &*crashes_ : nullptr, {{"kind", "custom_key"}, {"key", key}, {"value", value}});
}

void LocalCloudAnalytics::SetFatalOnUncaughtException(bool fatal) {
    // Recorded only: the desktop process has no crash upload to arm.
    calls_.Record("SetFatalOnUncaughtException", {{"fatal", fatal}});
}

}  // namespace platform
