#pragma once

#include <chrono>

// A calendar date and time of day as a wall-clock reading, marked as local time, UTC, or unmarked (which
// conversions take as local time). Local time is the engine clock's time zone.
struct DateTime {
    enum class Kind { Unspecified, Utc, Local };
    using Duration = std::chrono::system_clock::duration;

    std::chrono::local_time<Duration> wall{};
    Kind kind = Kind::Unspecified;

    bool operator==(const DateTime&) const = default;
};
