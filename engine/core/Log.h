#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Two logs share one sink. The engine's diagnostics are always on, one line per message to stderr. The
// app's own log (App*) is off until the app switches it on (it does so from a preference). Run-report
// lines (`[scene] NAME t=S` and the like) are written only once the run loop turns them on for a headless
// run. Tests may swap the sink to read what was logged.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view message) { Write(Level::Info, message); }
    static void Warning(std::string_view message) { Write(Level::Warning, message); }
    static void Error(std::string_view message) { Write(Level::Error, message); }
    static void Write(Level level, std::string_view message);

    // Replaces the sink; returns the previous one. An empty sink restores stderr.
    static Sink SetSink(Sink sink);

    static void SetAppLogEnabled(bool enabled);
    static bool AppLogEnabled();
    static void App(Level level, std::string_view message);
    static void AppInfo(std::string_view message) { App(Level::Info, message); }
    static void AppWarning(std::string_view message) { App(Level::Warning, message); }
    static void AppError(std::string_view message) { App(Level::Error, message); }

    static void SetRunReportEnabled(bool enabled);
    static bool RunReportEnabled();
    static void RunReport(std::string_view line);

private:
    static Sink& CurrentSink();
};

}  // namespace engine
