#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// A date and time as the state record writes it: ISO 8601 local time with its offset
// ("2026-12-26T10:15:00+01:00"), or the zero date "0001-01-01T00:00:00" for one never set.
class DateTimeText {
public:
    using Clock = std::chrono::system_clock;

    struct Value {
        std::optional<Clock::time_point> utc;  // empty: the zero date
        std::chrono::seconds offset{0};        // local time minus UTC
    };

    static constexpr std::string_view kZeroDate = "0001-01-01T00:00:00";
    // The instants a Clock::time_point holds: its nanoseconds in 64 bits reach from 1677-09-22 to 2262-04-11.
    static constexpr std::chrono::sys_seconds kEarliest =
        std::chrono::ceil<std::chrono::seconds>(Clock::time_point::min());
    static constexpr std::chrono::sys_seconds kLatest =
        std::chrono::floor<std::chrono::seconds>(Clock::time_point::max());

    static std::string Format(const Value& value);
    // Empty for text that is no such date, and (with one log line) for a date beyond kEarliest..kLatest.
    static std::optional<Value> Parse(std::string_view text);
};
