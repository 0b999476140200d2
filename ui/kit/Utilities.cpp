/*
 * Gathers helpers for layout, time, amount texts and card game lookups, the last over two tables
 * filled at start-up. Unix seconds are limited to the clock's range and shifted by the world's
 * offset; GetTimeOnWire subtracts such a moment from the local clock, and the turn-time methods
 * build on that span. Both amount formatters share one template, and both card checks share one
 * test for a blank slot. Bad input leads to a fallback value or an empty optional.
 */
#include "ui/kit/Utilities.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "ui/utilities/StringColorExtension.h"

namespace Kestrelwood::Common {
namespace {

// Takes no moment, so conversions in both directions use the same offset and cancel out while it
// stays unchanged.
std::chrono::seconds UtcOffset() {
    engine::World* world = engine::World::Current();
    return world ? world->GetClock().UtcOffset() : std::chrono::seconds{0};
}

// A whole number of at least two digits; floor on a double so that huge inputs cannot overflow an int.
std::string TwoDigits(double whole) {
    char buffer[64];
    // The format alone would round, turning 59.7 seconds into 60; the floor keeps 59.
    std::snprintf(buffer, sizeof buffer, "%02.0f", std::floor(whole));
    return buffer;
}

// "0.0#": one decimal always, a second only when it is not zero; halves round away from zero.
std::string OneOrTwoDecimals(double value) {
    double rounded = std::round(value * 100.0) / 100.0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", rounded);
    std::string text = buffer;
    // Drops one zero at most: 1.5 goes from "1.50" to "1.5", 2 from "2.00" to "2.0", and 1.25
    // keeps both decimals.
    if (text.size() > 1 && text.back() == '0') text.pop_back();
    return text;
}

std::string Plain(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the string is cut at the end pointer it returns.
    return std::string(buffer, result.ptr);
}

constexpr const char* kSprite = "<sprite=0>";

using Kestrelwood::Constants::Card;
using Kestrelwood::Constants::CardNumber;
using Kestrelwood::Constants::CardSuit;
using Kestrelwood::Constants::EntryFee;
using Kestrelwood::Constants::TurnTime;

struct TimerOption {
    TurnTime turnTime;
    int optionIndex;
};
// Each index appears once, which lets GetTimerFromIndexVal turn an index back into a single turn
// time.
constexpr std::array<TimerOption, 7> kTimerOptions{{
    {TurnTime::TEN, 0},
    {TurnTime::FIFTEEN, 1},
    {TurnTime::TWENTY, 2},
    {TurnTime::THIRTY, 3},
    {TurnTime::FOURTYFIVE, 4},
    {TurnTime::SIXTY, 5},
    {TurnTime::OFF, 6},
}};

struct EntryFeeAmount {
    EntryFee entryFee;
    int amount;
};
constexpr std::array<EntryFeeAmount, 3> kEntryFeeAmounts{{
    {EntryFee::TWENTY, 20},
    {EntryFee::FIFTY, 50},
    {EntryFee::HUNDRED, 100},
}};

// Past this many seconds from 1970 a moment no longer fits the clock's nanosecond count (about the year 2262).
constexpr double kLargestUnixSeconds = 9.0e9;

std::map<TurnTime, int> DefaultTimerOptions() {
    std::map<TurnTime, int> table;
    for (const TimerOption& row : kTimerOptions) table.emplace(row.turnTime, row.optionIndex);
    return table;
}

std::map<EntryFee, int> DefaultEntryFeeValues() {
    std::map<EntryFee, int> table;
    for (const EntryFeeAmount& row : kEntryFeeAmounts) table.emplace(row.entryFee, row.amount);
    return table;
}

std::string DateTimeText(Utilities::LocalDateTime moment) {
    using namespace std::chrono;
    // Floors instead of truncating, so moments before 1970 fall on the right day: one second
    // before it gives 1969-12-31 23:59:59.
    const auto whole = floor<seconds>(moment);
    const auto day = floor<days>(whole);
    const year_month_day date{day};
    const hh_mm_ss time{whole - day};
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02ld:%02ld:%02ld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()),
                  static_cast<long>(time.seconds().count()));
    return buffer;
}

bool IsBlank(const Card& card) { return card.first == CardNumber::ZERO || card.second == CardSuit::NONE; }

// Tests millions before thousands, as a million passes both: 2500000 becomes "2.5M" and 1500
// becomes "1.5K" after the sprite tag. Anything below a thousand, negatives included, keeps the
// caller's plain text.
template <class Number>
std::string Amount(Number amount, std::string plain) {
    if (amount >= Number(1000000)) return kSprite + OneOrTwoDecimals(amount / Number(1000000)) + "M";
    if (amount >= Number(1000)) return kSprite + OneOrTwoDecimals(amount / Number(1000)) + "K";
    return kSprite + plain;
}

}  // namespace

void Utilities::SetAndStretchToParentSize(engine::RectTransform* rect, engine::RectTransform* parent) {
    if (!rect || !parent) return;
    rect->SetParent(parent, true);
    // With the anchors on the parent's corners, the zero offsets below put the edges exactly on
    // the parent's and keep them there when it is resized.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetLocalScale({1, 1, 1});
    rect->SetLocalEulerAngles({});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
}

void Utilities::SetAnchorsToMiddle(engine::RectTransform* rect) {
    if (!rect) return;
    // Read before the anchors move. Once both anchors meet, the size delta is the size itself, so
    // a stretched rectangle 300 wide with a delta of 0 needs a delta of 300 to stay as wide.
    engine::Vector2 size = rect->Size();
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
}

Utilities::LocalDateTime Utilities::UnixTimeStampToLocalDateTime(double seconds) {
    // Past the clock's range the cast below is undefined: a NaN counts as 1970, anything else beyond it
    // as the nearest moment the clock can hold, so later moments still compare as later.
    if (!(std::fabs(seconds) <= kLargestUnixSeconds)) {
        const double taken = std::isnan(seconds) ? 0.0 : std::copysign(kLargestUnixSeconds, seconds);
        engine::Log::Error("Unix time stamp " + Plain(seconds) + " is out of the clock's range; taken as " +
                           Plain(taken));
        seconds = taken;
    }
    auto sinceEpoch =
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
    // The limit of 9.0e9 lies below the roughly 9.22e9 seconds that 64 bits of nanoseconds hold,
    // which leaves room for the offset.
    return LocalDateTime{sinceEpoch + UtcOffset()};
}

double Utilities::ToUnixTimeStamp(LocalDateTime local) {
    return ToUnixTimeStamp(UtcDateTime{local.time_since_epoch() - UtcOffset()});
}

double Utilities::ToUnixTimeStamp(UtcDateTime utc) {
    return std::chrono::duration<double>(utc.time_since_epoch()).count();
}

std::string Utilities::FormatTime(double seconds) {
    // Written as a negated test so that a NaN ends here too, along with zero and negative times.
    if (!(seconds > 0)) return "00:00:00:00";
    // Days, hours, minutes and seconds: 93784 s leave a remainder of 184 and 26 whole hours, so 1
    // day, 2 hours, 3 minutes and 4 seconds, "01:02:03:04".
    double remainder = std::fmod(seconds, 3600.0);
    double wholeHours = std::floor(seconds / 3600.0);
    double days = wholeHours > 23 ? std::floor(wholeHours / 24.0) : 0;
    double hours = std::fmod(seconds / 3600.0, 24.0);
    return TwoDigits(days) + ":" + TwoDigits(hours) + ":" + TwoDigits(remainder / 60.0) + ":" +
           TwoDigits(std::fmod(remainder, 60.0));
}

std::string Utilities::FormatAmount(double amount) { return Amount(amount, Plain(amount)); }

std::string Utilities::GetFormattedAmount(int amount) {
    // The float serves only the thresholds and the shortened text; the plain text comes from the
    // int and loses no digits.
    return Amount(static_cast<float>(amount), std::to_string(amount));
}

void Utilities::LogDictionaryKeys(const Dictionary* dictionary, const std::string& name) {
    // Without a dictionary nothing is logged; an empty one still logs its heading.
    if (!dictionary) return;
    using Colors = StringColorExtension;
    engine::Log::AppInfo(Colors::ToBold(Colors::ToAqua("Logging Dictionary -> " + name)));
    for (const auto& [key, value] : *dictionary)
        engine::Log::AppInfo(Colors::ToBold(Colors::ToBrown("Key->" + key + " | Value->" + value)));
}

// Built during static initialization; the rows they copy are constexpr and so are ready by then.
std::map<Constants::TurnTime, int> Utilities::m_timerOptions = DefaultTimerOptions();
std::map<Constants::EntryFee, int> Utilities::m_entryFeeValues = DefaultEntryFeeValues();

// The card game plays no sound for these yet.
void Utilities::PlayActionAudio(Constants::PlayerAction) {}
void Utilities::PlaySuitSelectionAudio(Constants::CardSuit) {}

Utilities::TimeSpan Utilities::GetTimeOnWire(double unixSeconds) {
    const LocalDateTime now = engine::Time::LocalNow();
    // Checked here as well, because the limited moment from the conversion would make a span of
    // centuries instead of zero.
    if (!(std::fabs(unixSeconds) <= kLargestUnixSeconds)) {
        engine::Log::Error("server time " + Plain(unixSeconds) + " is out of range; taken as now");
        return TimeSpan::zero();
    }
    const LocalDateTime server = UnixTimeStampToLocalDateTime(unixSeconds);
    engine::Log::AppInfo(
        StringColorExtension::ToGreen("server DT: " + DateTimeText(server) + " system time " + DateTimeText(now)));
    // Both sides are local times. The span is negative when the server's moment lies ahead of this
    // clock.
    return now - server;
}

double Utilities::GetActualTurnTime(double unixSeconds, double remainingSeconds) {
    // Also catches a NaN, and keeps the limits in order for a negative remainder.
    if (!(remainingSeconds > 0)) return 0;
    // With 30 s remaining, a stamp 12 s old leaves 18 and one 40 s old leaves 0; a stamp 5 s ahead
    // would give 35 and is held to 30.
    const double left = remainingSeconds - GetTimeOnWire(unixSeconds).count();
    return std::clamp(left, 0.0, remainingSeconds);
}

Utilities::TimeSpan Utilities::GetTimeOnWireRemaining(TimeSpan timeOnWire, double secondsToSubtract) {
    const TimeSpan left = timeOnWire - TimeSpan(secondsToSubtract);
    // A span of 5 s less 3 gives 2, less 8 gives zero; a NaN fails the comparison and gives zero
    // too.
    return left > TimeSpan::zero() ? left : TimeSpan::zero();
}

Utilities::TimeSpan Utilities::GetTimeOnWireRemaining(double unixSeconds, double secondsToSubtract) {
    return GetTimeOnWireRemaining(GetTimeOnWire(unixSeconds), secondsToSubtract);
}

int Utilities::GetIndexForTimerVal(Constants::TurnTime turnTime) {
    auto found = m_timerOptions.find(turnTime);
    // An unlisted turn time falls back to index 0, which the default table gives to TEN.
    return found == m_timerOptions.end() ? 0 : found->second;
}

std::optional<Constants::TurnTime> Utilities::GetTimerFromIndexVal(int index) {
    if (m_timerOptions.empty()) {
        engine::Log::Error("Timer Options are not available");
        return std::nullopt;
    }
    // The map is keyed the other way round, so this walks it: index 3 gives THIRTY by default.
    // Should two entries share an index, the lower key wins.
    for (const auto& [turnTime, optionIndex] : m_timerOptions)
        if (optionIndex == index) return turnTime;
    engine::Log::Error("Could not find the timer value for the given index -> " + std::to_string(index));
    return std::nullopt;
}

std::optional<int> Utilities::GetEntryFeeFromIndexValue(Constants::EntryFee entryFee) {
    if (m_entryFeeValues.empty()) {
        engine::Log::Error("Timer Options are not available");
        return std::nullopt;
    }
    if (auto found = m_entryFeeValues.find(entryFee); found != m_entryFeeValues.end()) return found->second;
    // A fee without an entry takes the amount of the enumerator whose value is 0, if the table
    // holds one.
    if (auto first = m_entryFeeValues.find(EntryFee{0}); first != m_entryFeeValues.end()) return first->second;
    engine::Log::Error("Could not find the entry fee " + std::to_string(static_cast<int>(entryFee)) +
                       " nor the first entry fee");
    return std::nullopt;
}

bool Utilities::IsEmpty(const CardSet* cards) {
    if (!cards) return true;
    // For a set without cards all_of is true, which already gives the wanted answer.
    return std::all_of(cards->begin(), cards->end(), IsBlank);
}

bool Utilities::HasEmptySlots(const CardSet* cards) {
    // An empty set needs its own test here, since any_of over no cards is false.
    if (!cards || cards->empty()) return true;
    return std::any_of(cards->begin(), cards->end(), IsBlank);
}

}  // namespace Kestrelwood::Common
