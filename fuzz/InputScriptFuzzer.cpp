// Input scripts (`--script FILE`): every error names a line of the text, and every command that parsed
// holds finite times, points and amounts in the order the script gave them.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzRequire.h"
#include "engine/input/InputScript.h"

namespace {

// A point without a position passes, since there are no coordinates to check.
void RequirePoint(const engine::InputScriptCommand::Point& point) {
    if (point.position) FUZZ_REQUIRE(std::isfinite(point.position->x) && std::isfinite(point.position->y));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto result = engine::InputScript::Parse(text);
    const long long lines = std::count(text.begin(), text.end(), '\n') + 1;

    for (const std::string& error : result.errors) {
        FUZZ_REQUIRE(error.starts_with("line "));
        // Reads the number after the five characters of "line ". With no digits there strtoll
        // gives 0, which the range check below refuses.
        const long long line = std::strtoll(error.c_str() + 5, nullptr, 10);
        FUZZ_REQUIRE(line >= 1 && line <= lines);
    }
    int lastLine = 0;
    double lastAt = 0;
    for (const auto& command : result.script.Commands()) {
        FUZZ_REQUIRE(command.line > lastLine && command.line <= lines);
        lastLine = command.line;
        if (command.at) {
            // Equal times are allowed. A command without a time leaves lastAt alone, so times 2,
            // none, 1 still fail.
            FUZZ_REQUIRE(std::isfinite(*command.at) && *command.at >= lastAt);
            lastAt = *command.at;
        }
        FUZZ_REQUIRE(std::isfinite(command.waitBefore) && command.waitBefore >= 0);
        FUZZ_REQUIRE(std::isfinite(command.duration) && command.duration >= 0);
        // Scroll may be negative, unlike the waits and durations.
        FUZZ_REQUIRE(std::isfinite(command.scroll));
        RequirePoint(command.from);
        RequirePoint(command.to);
    }
    return 0;
}
