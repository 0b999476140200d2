#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The engine's diagnostics: always on, one line per message to stderr. Tests may swap the sink to read
// what was logged.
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

private:
    static Sink& CurrentSink();
};

}  // namespace engine
