#pragma once

// Counters, flags and dates of the app's own over the preference store (plain integer entries, keys from
// GlobalConstant): sessions, days since install, the rate-us offer, the last server update, and two
// folder helpers. Every write saves the store. Dates are the engine clock's (DateUtils).

#include <string_view>

class LocalStorage {
public:
    static void IncreaseCounter(std::string_view key, int val);
    static void SetCounter(std::string_view key, int val);

    static void UpdateSessionCount();
    static int GetSessionCount();

    static void UpdateDaysSinceInstalled();
    static int GetDaysSinceInstalled();

    static bool HasEverRated();
    static void SetIsAppRated(bool isTrue);
    static bool IsRateUsApplicable();
    static void SetNextRateUsCount(int days);

    static void UpdateLastServerUpdatedTime();
    static bool ShouldUpdateToServer();

    static bool GetBool(std::string_view key);
    static void SetBool(std::string_view key, bool val);

    static void DeleteFolder(std::string_view path);
    static bool IsFileMoved();
    static void SetFileMoved(bool isTrue);
    // Moves each "PlayLocalFolder/<name>/<name>.mp4" of the data folder up into "PlayLocalFolder".
    static void MoveToNewLocation();

    // Asked of the rate-us offer when no next count is stored.
    static constexpr int kDefaultRateUsCount = 5;
    static constexpr const char* kPlayLocalFolder = "PlayLocalFolder";
};
