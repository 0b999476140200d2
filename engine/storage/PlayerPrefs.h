#pragma once

#include <string>
#include <string_view>

namespace engine {

class PreferenceStore;

// The familiar static spelling over the current world's preference store (see PreferenceStore). Without
// a world every read answers its default and writes are dropped, with a log line.
class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    // The encrypted-value variant.
    static int GetEncryptedInt(std::string_view key, int defaultValue = 0);
    static void SetEncryptedInt(std::string_view key, int value);
    static float GetEncryptedFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetEncryptedFloat(std::string_view key, float value);
    static std::string GetEncryptedString(std::string_view key, std::string_view defaultValue = "");
    static void SetEncryptedString(std::string_view key, std::string_view value);

private:
    static PreferenceStore* Store();
};

}  // namespace engine
