/*
 * Converts between wall-clock readings and Unix times by way of a duration since the epoch.
 * LocalOf and SinceEpoch are the two directions of that step and share one zone offset, so a local
 * reading converts back to its instant as long as the offset has not changed. Texts go through
 * ParseSeconds first, and a refused one reaches the caller as an empty optional.
 */
#include "foundation/extensions/DateTimeExtensions.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

using Duration = DateTime::Duration;

std::chrono::seconds LocalOffset() {
    const engine::World* world = engine::World::Current();
    // With no current world the offset is zero, so local time reads as UTC.
    return world ? world->GetClock().UtcOffset() : std::chrono::seconds(0);
}

// Time since the epoch of the instant a date-time reads.
Duration SinceEpoch(const DateTime& dateTime) {
    const Duration wall = dateTime.wall.time_since_epoch();
    // Unspecified is treated like Local: 14:00 at two hours ahead of UTC becomes the instant
    // 12:00, while a Utc 14:00 stays 14:00.
    return dateTime.kind == DateTime::Kind::Utc ? wall : wall - std::chrono::duration_cast<Duration>(LocalOffset());
}

DateTime LocalOf(Duration sinceEpoch) {
    const Duration wall = sinceEpoch + std::chrono::duration_cast<Duration>(LocalOffset());
    return DateTime{std::chrono::local_time<Duration>(wall), DateTime::Kind::Local};
}

}  // namespace

DateTime DateTimeExtensions::FromUnixTime(std::int64_t milliseconds) {
    return LocalOf(std::chrono::duration_cast<Duration>(std::chrono::milliseconds(milliseconds)));
}

std::optional<DateTime> DateTimeExtensions::FromUnixTime(std::optional<std::string_view> seconds) {
    const auto value = ParseSeconds(seconds);
    if (!value) return std::nullopt;
    return LocalOf(std::chrono::duration_cast<Duration>(std::chrono::duration<double>(*value)));
}

double DateTimeExtensions::ToUnixTimeDouble(const DateTime& dateTime) {
    return std::chrono::duration<double>(SinceEpoch(dateTime)).count();
}

std::string DateTimeExtensions::ToUnixTime(const DateTime& dateTime) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15g", ToUnixTimeDouble(dateTime));
    return buffer;
}

std::string DateTimeExtensions::GetCurrentUnixTime() {
    // Kept in 64 bits: a 32-bit count would turn negative in January 2038.
    const auto since = engine::Time::UtcNow().time_since_epoch();
    return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(since).count());
}

std::optional<double> DateTimeExtensions::DifferenceBetweenTwoUnixTime(std::optional<std::string_view> later,
                                                                       std::optional<std::string_view> former) {
    const auto a = ParseSeconds(later);
    const auto b = ParseSeconds(former);
    if (!a || !b) return std::nullopt;
    return *a - *b;
}

std::optional<double> DateTimeExtensions::ParseSeconds(std::optional<std::string_view> text) {
    if (!text) return 0.0;
    std::string_view digits = *text;
    while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
    while (!digits.empty() && digits.back() == ' ') digits.remove_suffix(1);
    // from_chars takes a minus sign but no plus.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    double value = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    // The whole text must be used up: fixed format stops at the e of "1e3", and the rest left over
    // refuses it. from_chars also reads "inf" and "nan", hence the finite test.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) {
        engine::Log::Error("Unix time: '" + std::string(*text) + "' is no decimal number of seconds");
        return std::nullopt;
    }
    return value;
}
