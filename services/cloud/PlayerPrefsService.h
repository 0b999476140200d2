#pragma once

#include <string>
#include <string_view>

namespace brm::PlayerLocalDataStore {

// Typed access to the preference store. A "double" is kept as the int it truncates to, so increments of
// fractions below one are lost; sums stop at the int range rather than wrapping.
class PlayerPrefsService {
public:
    static void IncrementInt(std::string_view key, int value);
    static int GetIntValue(std::string_view key, int defaultValue = 0);
    static void SetIntValue(std::string_view key, int value);

    static void IncrementDouble(std::string_view key, double value);
    static int GetDoubleValue(std::string_view key, int defaultValue = 0);
    static void SetDoubleValue(std::string_view key, int value);

    static std::string GetStringValue(std::string_view key);
    static void SetStringValue(std::string_view key, std::string_view value);

    static bool HasKeyPresent(std::string_view key);
};

}  // namespace brm::PlayerLocalDataStore
