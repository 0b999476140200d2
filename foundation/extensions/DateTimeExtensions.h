#pragma once

// Conversions between date-times and Unix times (seconds since 1970-01-01 00:00:00 UTC, milliseconds where
// stated). "Now" and the local time zone are the engine clock's, so tests set them. A text that is no
// decimal number logs one line and gives nothing. Reads no switches.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/extensions/DateTime.h"

class DateTimeExtensions {
public:
    // The local date-time of an instant given in milliseconds since the epoch.
    static DateTime FromUnixTime(std::int64_t milliseconds);
    // The local date-time of an instant given as decimal seconds (fractions allowed); an absent text is the
    // epoch.
    static std::optional<DateTime> FromUnixTime(std::optional<std::string_view> seconds);
    // Seconds since the epoch in the general number form: up to 15 significant digits, no trailing zeros.
    static std::string ToUnixTime(const DateTime& dateTime);
    static double ToUnixTimeDouble(const DateTime& dateTime);
    // Whole seconds of now, cut toward zero, in decimal.
    static std::string GetCurrentUnixTime();
    // later - former, both decimal seconds; an absent text counts as 0.
    static std::optional<double> DifferenceBetweenTwoUnixTime(std::optional<std::string_view> later,
                                                              std::optional<std::string_view> former);

private:
    static std::optional<double> ParseSeconds(std::optional<std::string_view> text);
};
