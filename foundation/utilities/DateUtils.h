#pragma once

// Dates kept in the preference store as six integer entries under a prefix (prefix + "year", "month",
// "day", "hour", "minute", "second"), in UTC, and whole seconds from such a date to now. "Now" is the
// engine clock's, so tests set it.

#include <string>
#include <string_view>

#include "foundation/extensions/DateTime.h"

class DateUtils {
public:
    // Stores the date's UTC parts and saves the store.
    static void SaveDateTime(std::string_view prefix, const DateTime& time);
    // The stored date as a UTC date; now when nothing valid is stored under the prefix.
    static DateTime GetDateTime(std::string_view prefix);
    // Whole seconds from the date to now, cut toward zero; 0 when nothing valid is stored.
    static long long DifferenceInTimeFromNow_SEC(std::string_view prefix);
    static long long DifferenceInTimeFromNow_SEC(const DateTime& dateTime);
    // Now as a UTC date.
    static DateTime UtcNow();
};
