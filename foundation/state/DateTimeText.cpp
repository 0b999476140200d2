/*
 * Converts between an instant with its offset and fixed-width ISO text. Parse subtracts the offset
 * from the local time to get UTC, and Format adds it back. An empty utc stands for the zero date
 * in both directions. Parse keeps fractions down to microseconds, while Format writes whole
 * seconds.
 */
#include "foundation/state/DateTimeText.h"

#include <charconv>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"

namespace {

// Succeeds only if the number fills the whole field: in "1x" reading stops after one character and
// the field is refused. A field that runs past the end of the text is refused before it is read.
bool ReadNumber(std::string_view text, std::size_t at, std::size_t digits, int& out) {
    if (at + digits > text.size()) return false;
    const char* first = text.data() + at;
    auto [end, error] = std::from_chars(first, first + digits, out);
    return error == std::errc() && end == first + digits;
}

}  // namespace

std::string DateTimeText::Format(const Value& value) {
    using namespace std::chrono;
    if (!value.utc) return std::string(kZeroDate);
    // 09:15:00 UTC with an offset of 3600 seconds gives 10:15:00 and the suffix "+01:00". Flooring
    // rounds down for instants before 1970 too, where truncation would round up.
    const auto local = floor<seconds>(*value.utc) + value.offset;
    const auto day = floor<days>(local);
    const year_month_day ymd{day};
    const hh_mm_ss time{local - day};
    const long offsetMinutes = duration_cast<minutes>(value.offset).count();
    // The sign is printed apart from the digits. An offset of -30 minutes has 0 whole hours, so
    // the hours alone would lose the minus; this way it reads "-00:30".
    const long absMinutes = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02ld:%02ld:%02ld%c%02ld:%02ld", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()),
                  static_cast<long>(time.seconds().count()), offsetMinutes < 0 ? '-' : '+', absMinutes / 60,
                  absMinutes % 60);
    return buffer;
}

std::optional<DateTimeText::Value> DateTimeText::Parse(std::string_view text) {
    using namespace std::chrono;
    int y, mo, d, h, mi, s;
    // The length test comes first, so the fixed positions after it are within the text; 19 is the
    // length of "2026-12-26T10:15:00".
    if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':' ||
        !ReadNumber(text, 0, 4, y) || !ReadNumber(text, 5, 2, mo) || !ReadNumber(text, 8, 2, d) ||
        !ReadNumber(text, 11, 2, h) || !ReadNumber(text, 14, 2, mi) || !ReadNumber(text, 17, 2, s)) {
        return std::nullopt;
    }
    std::size_t at = 19;
    long long fractionMicros = 0;
    if (at < text.size() && text[at] == '.') {
        // ".25" gives 2 * 100000 + 5 * 10000 = 250000 microseconds. After six digits the scale is
        // 0, so further digits are read but add nothing.
        long long scale = 100000;
        for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
            fractionMicros += (text[at] - '0') * scale;
            scale /= 10;
        }
    }
    seconds offset{0};
    // Text that ends here has no offset and is taken as UTC.
    if (at < text.size()) {
        const char sign = text[at];
        int oh, om;
        if (sign == 'Z' && at + 1 == text.size()) {
            offset = seconds{0};
        } else if ((sign == '+' || sign == '-') && at + 6 == text.size() && text[at + 3] == ':' &&
                   ReadNumber(text, at + 1, 2, oh) && ReadNumber(text, at + 4, 2, om) && om <= 59) {
            offset = hours{oh} + minutes{om};
            // "-05:30" becomes -(18000 + 1800) = -19800 seconds.
            if (sign == '-') offset = -offset;
        } else {
            return std::nullopt;
        }
    }
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // The calendar check refuses days such as 30 February. A second of 60 is let through for leap
    // seconds and runs over into the next minute.
    if (!ymd.ok() || h > 23 || mi > 59 || s > 60) return std::nullopt;
    // Has to come before the range check, which would refuse the year 1.
    if (y == 1 && mo == 1 && d == 1 && h == 0 && mi == 0 && s == 0) return Value{std::nullopt, offset};
    // Microseconds in 64 bits hold any four-digit year; the clock's nanoseconds do not.
    const auto utc = sys_days{ymd} + hours{h} + minutes{mi} + seconds{s} + microseconds{fractionMicros} - offset;
    if (utc < kEarliest || utc > kLatest) {
        engine::Log::Warning("a date in the year " + std::to_string(y) +
                             " is beyond the years the clock holds; it is not used");
        return std::nullopt;
    }
    // The cast to the clock's own unit follows the range check, as a date outside the range would
    // overflow it.
    return Value{Clock::time_point(duration_cast<Clock::duration>(utc.time_since_epoch())), offset};
}
