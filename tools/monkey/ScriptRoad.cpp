/*
 * The script is walked twice: first its parsed commands, to find the last one that started in
 * time, then its raw text, to copy the lines up to that command's line. A script with parse errors
 * returns early with the errors alone.
 */
#include "ScriptRoad.h"

#include <algorithm>

#include "engine/input/InputScript.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// How long a command keeps the player busy once it has started.
double Busy(const engine::InputScriptCommand& command) {
    using Kind = engine::InputScriptCommand::Kind;
    switch (command.kind) {
        case Kind::Tap:
        case Kind::Key:
            return kFrame;
        case Kind::Drag:
            return command.duration + command.hold + 2 * kFrame;
        case Kind::KeyDown:
        case Kind::KeyUp:
        case Kind::Scroll:
        case Kind::Screenshot:
            return 0;
    }
    return 0;
}

}  // namespace

ScriptRoad::Result ScriptRoad::Until(std::string_view script, double openedAt) {
    Result result;
    auto parsed = engine::InputScript::Parse(script);
    result.errors = std::move(parsed.errors);
    if (!result.Ok()) return result;

    int lastLine = 0;
    double previousEnd = 0;
    for (const auto& command : parsed.script.Commands()) {
        // After a tap at 2.0, which ends at about 2.017, an untimed command waiting 0.5 starts at
        // about 2.517; with openedAt at 2.4 the walk stops before it.
        const double start = std::max(command.at.value_or(0.0), previousEnd + command.waitBefore);
        if (start > openedAt + 1e-9) break;
        previousEnd = start + Busy(command);
        lastLine = command.line;
        ++result.commands;
    }
    result.end = previousEnd;

    // With no command kept lastLine is 0 and the text stays empty. Each copied line ends in a
    // newline, even if the script's last one had none.
    std::size_t begin = 0;
    for (int line = 1; line <= lastLine && begin < script.size(); ++line) {
        const std::size_t newline = script.find('\n', begin);
        const std::size_t stop = newline == std::string_view::npos ? script.size() : newline;
        result.text.append(script.substr(begin, stop - begin));
        result.text += '\n';
        begin = stop + 1;
    }
    return result;
}
