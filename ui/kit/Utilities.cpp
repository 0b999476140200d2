#include "ui/kit/Utilities.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "ui/utilities/StringColorExtension.h"

namespace Kestrelwood::Common {
namespace {

std::chrono::seconds UtcOffset() {
    engine::World* world = engine::World::Current();
    return world ? world->GetClock().UtcOffset() : std::chrono::seconds{0};
}

// A whole number of at least two digits; floor on a double so that huge inputs cannot overflow an int.
std::string TwoDigits(double whole) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%02.0f", std::floor(whole));
    return buffer;
}

// "0.0#": one decimal always, a second only when it is not zero; halves round away from zero.
std::string OneOrTwoDecimals(double value) {
    double rounded = std::round(value * 100.0) / 100.0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", rounded);
    std::string text = buffer;
    if (text.size() > 1 && text.back() == '0') text.pop_back();
    return text;
}

std::string Plain(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

constexpr const char* kSprite = "<sprite=0>";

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
    engine::Vector2 size = rect->Size();
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
}

Utilities::LocalDateTime Utilities::UnixTimeStampToLocalDateTime(double seconds) {
    auto sinceEpoch = std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
    return LocalDateTime{sinceEpoch + UtcOffset()};
}

double Utilities::ToUnixTimeStamp(LocalDateTime local) {
    return ToUnixTimeStamp(UtcDateTime{local.time_since_epoch() - UtcOffset()});
}

double Utilities::ToUnixTimeStamp(UtcDateTime utc) {
    return std::chrono::duration<double>(utc.time_since_epoch()).count();
}

std::string Utilities::FormatTime(double seconds) {
    if (!(seconds > 0)) return "00:00:00:00";
    double remainder = std::fmod(seconds, 3600.0);
    double wholeHours = std::floor(seconds / 3600.0);
    double days = wholeHours > 23 ? std::floor(wholeHours / 24.0) : 0;
    double hours = std::fmod(seconds / 3600.0, 24.0);
    return TwoDigits(days) + ":" + TwoDigits(hours) + ":" + TwoDigits(remainder / 60.0) + ":" +
           TwoDigits(std::fmod(remainder, 60.0));
}

std::string Utilities::FormatAmount(double amount) { return Amount(amount, Plain(amount)); }

std::string Utilities::GetFormattedAmount(int amount) {
    return Amount(static_cast<float>(amount), std::to_string(amount));
}

void Utilities::LogDictionaryKeys(const Dictionary* dictionary, const std::string& name) {
    if (!dictionary) return;
    using Colors = StringColorExtension;
    engine::Log::AppInfo(Colors::ToBold(Colors::ToAqua("Logging Dictionary -> " + name)));
    for (const auto& [key, value] : *dictionary)
        engine::Log::AppInfo(Colors::ToBold(Colors::ToBrown("Key->" + key + " | Value->" + value)));
}

}  // namespace Kestrelwood::Common
