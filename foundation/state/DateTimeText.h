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

    static std::string Format(const Value& value);
    // Empty for text that is no such date.
    static std::optional<Value> Parse(std::string_view text);
};
