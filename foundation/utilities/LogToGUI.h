#pragma once

#include <string_view>

// An on-screen log that shows nothing: every call is accepted and dropped.
class LogToGUI {
public:
    static void Log(std::string_view /*message*/) {}
    static void Log(std::string_view /*message*/, const void* /*context*/) {}
    static void LogError(std::string_view /*message*/, const void* /*context*/) {}
    static void LogWarning(std::string_view /*message*/, const void* /*context*/) {}
};
