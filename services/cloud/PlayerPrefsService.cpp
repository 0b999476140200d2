/*
 * Wraps the engine's preferences in typed calls, where an increment is a read, an addition and a
 * write of the same key. Both increments pass their sum through Saturated before storing it.
 */
#include "services/cloud/PlayerPrefsService.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/storage/PlayerPrefs.h"

namespace brm::PlayerLocalDataStore {
namespace {

// An int's limits are exact as doubles, so a clamped value always fits the cast.
constexpr double kIntMin = std::numeric_limits<int>::min();
constexpr double kIntMax = std::numeric_limits<int>::max();

int Saturated(double value) {
    // Clamping does not remove NaN, and casting NaN to int is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(value, kIntMin, kIntMax));
}

}  // namespace

void PlayerPrefsService::IncrementInt(std::string_view key, int value) {
    // Added in 64 bits, where two ints cannot overflow: 2147483647 + 1 gives 2147483648, stored as
    // 2147483647.
    const std::int64_t sum = std::int64_t{GetIntValue(key, 0)} + value;
    SetIntValue(key, Saturated(static_cast<double>(sum)));
}

int PlayerPrefsService::GetIntValue(std::string_view key, int defaultValue) {
    return engine::PlayerPrefs::GetInt(key, defaultValue);
}

void PlayerPrefsService::SetIntValue(std::string_view key, int value) { engine::PlayerPrefs::SetInt(key, value); }

// With 5 stored, adding 2.9 gives 7 and adding -0.9 leaves 5. NaN adds nothing, and an infinity
// ends at the int limit on its side.
void PlayerPrefsService::IncrementDouble(std::string_view key, double value) {
    // Truncated toward zero before it is added, as the stored form is an int.
    const double sum = static_cast<double>(GetDoubleValue(key, 0)) + std::trunc(std::isnan(value) ? 0.0 : value);
    SetDoubleValue(key, Saturated(sum));
}

// Reads the same int entry as GetIntValue, so a key used through both families holds one shared
// value.
int PlayerPrefsService::GetDoubleValue(std::string_view key, int defaultValue) {
    return engine::PlayerPrefs::GetInt(key, defaultValue);
}

void PlayerPrefsService::SetDoubleValue(std::string_view key, int value) { engine::PlayerPrefs::SetInt(key, value); }

std::string PlayerPrefsService::GetStringValue(std::string_view key) { return engine::PlayerPrefs::GetString(key, ""); }

void PlayerPrefsService::SetStringValue(std::string_view key, std::string_view value) {
    engine::PlayerPrefs::SetString(key, value);
}

bool PlayerPrefsService::HasKeyPresent(std::string_view key) { return engine::PlayerPrefs::HasKey(key); }

}  // namespace brm::PlayerLocalDataStore
