/*
 * Stores a UTC time as six integers in the preference store, reads it back, and measures how many
 * seconds ago a time was. Saving and loading share one key scheme, the prefix followed by the
 * part's name. An unusable stored date reads as the present time, so its age comes out as 0, which
 * LocalStorage relies on to recognise a date not yet set.
 */
#include "foundation/utilities/DateUtils.h"

#include <array>
#include <chrono>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/extensions/DateTimeExtensions.h"

namespace {

// The order matters: both the saved values and the checks in GetDateTime address these parts by
// position.
constexpr std::array<std::string_view, 6> kParts{"year", "month", "day", "hour", "minute", "second"};

std::string Key(std::string_view prefix, std::string_view part) { return std::string(prefix) + std::string(part); }

}  // namespace

DateTime DateUtils::UtcNow() {
    const auto now = engine::Time::UtcNow().time_since_epoch();
    return DateTime{std::chrono::local_time<DateTime::Duration>(now), DateTime::Kind::Utc};
}

void DateUtils::SaveDateTime(std::string_view prefix, const DateTime& time) {
    using namespace std::chrono;
    // Rounding goes down, also before 1970: -0.5 becomes -1, which the split below turns into
    // 23:59:59 of the day before.
    const auto utc = floor<seconds>(duration<double>(DateTimeExtensions::ToUnixTimeDouble(time)));
    const sys_seconds instant(utc);
    const auto day = floor<days>(instant);
    const year_month_day date(day);
    const hh_mm_ss clock(instant - day);
    const std::array<int, 6> values{
        int(date.year()),           int(unsigned(date.month())),  int(unsigned(date.day())),
        int(clock.hours().count()), int(clock.minutes().count()), int(clock.seconds().count())};
    for (std::size_t i = 0; i < kParts.size(); ++i) engine::PlayerPrefs::SetInt(Key(prefix, kParts[i]), values[i]);
    engine::PlayerPrefs::Save();
}

DateTime DateUtils::GetDateTime(std::string_view prefix) {
    using namespace std::chrono;
    std::array<int, 6> v{};
    std::string text;
    for (std::size_t i = 0; i < kParts.size(); ++i) {
        v[i] = engine::PlayerPrefs::GetInt(Key(prefix, kParts[i]));
        text += (i ? ":" : "") + std::to_string(v[i]);
    }
    engine::Log::AppInfo(text);
    const bool inRange = v[0] >= 1 && v[0] <= 9999 && v[1] >= 1 && v[1] <= 12 && v[2] >= 1 && v[2] <= 31 && v[3] >= 0 &&
                         v[3] < 24 && v[4] >= 0 && v[4] < 60 && v[5] >= 0 && v[5] < 60;
    const year_month_day date =
        inRange ? year_month_day{year(v[0]), month(unsigned(v[1])), day(unsigned(v[2]))} : year_month_day{};
    // The range test lets 30 February through, as it looks at each part alone; the calendar check
    // catches such dates.
    if (!inRange || !date.ok()) {
        engine::Log::AppError("No valid date is stored under " + std::string(prefix) + " (" + text + ") mess");
        return UtcNow();
    }
    const auto instant = sys_days(date) + hours(v[3]) + minutes(v[4]) + seconds(v[5]);
    return DateTime{std::chrono::local_time<DateTime::Duration>(instant.time_since_epoch()), DateTime::Kind::Utc};
}

long long DateUtils::DifferenceInTimeFromNow_SEC(std::string_view prefix) {
    return DifferenceInTimeFromNow_SEC(GetDateTime(prefix));
}

long long DateUtils::DifferenceInTimeFromNow_SEC(const DateTime& dateTime) {
    const double seconds =
        DateTimeExtensions::ToUnixTimeDouble(UtcNow()) - DateTimeExtensions::ToUnixTimeDouble(dateTime);
    // The fraction is cut towards zero, so 0.9 and -0.9 both give 0. Past times give positive
    // results, future ones negative.
    return static_cast<long long>(std::trunc(seconds));
}
