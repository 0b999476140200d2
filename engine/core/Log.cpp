/*
 * Hands messages to the installed sink or, with none set, prints them to stderr. App and RunReport
 * each check their own switch first, and both switches go back to false when a run is reset.
 */
#include "Log.h"

#include <cstdio>
#include <utility>

#include "RunReset.h"

namespace engine {
namespace {
bool appLogEnabled = false;
bool runReportEnabled = false;
// The switches are set for each run.
const RunReset resetSwitches = RunReset::Restoring(appLogEnabled, runReportEnabled);
}  // namespace

Log::Sink& Log::CurrentSink() {
    static Sink sink;
    return sink;
}

void Log::Write(Level level, std::string_view message) {
    if (const auto& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    // Indexed by the Level value, so the order must match the enum: Warning is 1 and gives
    // "warning: ".
    static constexpr const char* kPrefix[] = {"", "warning: ", "error: "};
    // The view may lack a terminating null, so its length bounds the print.
    std::fprintf(stderr, "%s%.*s\n", kPrefix[static_cast<int>(level)], static_cast<int>(message.size()),
                 message.data());
}

Log::Sink Log::SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

void Log::SetAppLogEnabled(bool enabled) { appLogEnabled = enabled; }

bool Log::AppLogEnabled() { return appLogEnabled; }

void Log::App(Level level, std::string_view message) {
    if (!appLogEnabled) return;
    Write(level, std::string("[app] ").append(message));
}

void Log::SetRunReportEnabled(bool enabled) { runReportEnabled = enabled; }

bool Log::RunReportEnabled() { return runReportEnabled; }

void Log::RunReport(std::string_view line) {
    if (runReportEnabled) Write(Level::Info, line);
}

}  // namespace engine
