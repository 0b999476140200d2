#pragma once

#include <string_view>

// Colour-marked lines on the app's own log, so they show only while the "LogsEnabled" switch is on.
class CommonDebugger {
public:
    enum class eLogColor { red = 0, green = 1, blue = 2, yellow = 3, white = 4, magenta = 5 };

    // "<color=NAME>message</color>"; a value outside the enumeration logs the message unmarked.
    static void Print(std::string_view message, eLogColor color);
    static void Print(std::string_view message);
    // Red, at the normal log level.
    static void Error(std::string_view message);
};
