/*
 * Wraps a message in a colour tag and passes it to the app log at info level.
 */
#include "ui/debug/CommonDebugger.h"

#include <array>
#include <string>

#include "engine/core/Log.h"

namespace {

// The order must match eLogColor, whose number is the index here.
constexpr std::array<std::string_view, 6> kColorNames = {"red", "green", "blue", "yellow", "white", "magenta"};

}  // namespace

void CommonDebugger::Print(std::string_view message, eLogColor color) {
    // A negative value becomes a huge index, so the one check below catches both ends.
    const auto index = static_cast<std::size_t>(color);
    if (index >= kColorNames.size()) {
        Print(message);
        return;
    }
    std::string line = "<color=";
    line.append(kColorNames[index]).append(">").append(message).append("</color>");
    engine::Log::AppInfo(line);
}

void CommonDebugger::Print(std::string_view message) { engine::Log::AppInfo(message); }

void CommonDebugger::Error(std::string_view message) { Print(message, eLogColor::red); }
