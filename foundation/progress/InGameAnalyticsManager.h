#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "activity_framework/tracking/SubActivities.h"
#include "foundation/progress/InGameAnalyticsParams.h"
#include "foundation/singletons/FabloBehaviourSingleton.h"

// The child's local play record: which sub-activities were played and completed, and the play time per local
// calendar day, all in the encrypted preferences. Play time is booked into today's entry when the app
// pauses or quits (and when the developer panel asks); 0.5 s later a summary goes to "InGameAnalytics.json"
// in the persistent data folder. The summary file is only written, never read back: a damaged one is
// reported once and replaced.
class InGameAnalyticsManager : public FabloBehaviourSingleton<InGameAnalyticsManager> {
public:
    static constexpr const char* kFileName = "InGameAnalytics.json";
    static constexpr const char* kActivityPlayedKey = "ActivityPlayed";
    static constexpr const char* kActivityCompletedKey = "ActivityCompleted";
    static constexpr const char* kTimeSpentPrefix = "TimeSpent_";
    static constexpr const char* kRateUsShownKey = "RateUsShown";
    static constexpr double kSummaryDelay = 0.5;
    static constexpr double kRateUsPlaySeconds = 600;
    // The rate-us timer stops growing past this, so it never gets large.
    static constexpr double kRateUsTimerLimit = 650;
    static constexpr int kWeekDays = 7;
    // Day entries from 8 days back to this many days back are removed at each start, so entries of days the
    // app was not started on do not stay for ever.
    static constexpr int kOldestDayRemoved = 8 + 2 * 366;

    // Seconds of play not yet added to today's total.
    double TimerValue = 0;
    // Seconds of play in this run, counted up to a little over kRateUsTimerLimit.
    double IngameTimeForRateUs = 0;
    bool IsTimerRunning = false;
    InGameAnalyticsParams inGameAnalyticsParam;

    // Adds the number to the played (completed) list unless it is there already. NONE is no sub-activity
    // and is not recorded.
    void AddActivityPlayed(int subActivity);
    void AddActivityPlayed(SubActivities subActivity) { AddActivityPlayed(static_cast<int>(subActivity)); }
    void AddActivityCompleted(int subActivity);
    void AddActivityCompleted(SubActivities subActivity) { AddActivityCompleted(static_cast<int>(subActivity)); }
    int GetActivityPlayedCount() const;
    int GetActivityCompletedCount() const;

    void AddDailyActivityHour(int second);
    // Books the running timer into today's entry and refreshes the summary.
    void AddDailyActivityHourAsOfNow();
    int GetDailyActivityHourInSecond() const;
    int GetDailyActivityHourInMinute() const;
    // The seven days before today; today is not included.
    int GetWeeklyActivitySecond() const;
    int GetWeeklyActivityMinute() const;

    // Refills the summary and writes it kSummaryDelay seconds later.
    void AnalyticsClassUpdate();
    // Writes the summary to the file now, replacing it whole; false (with one log line) when it cannot.
    bool AnalyticsDataUpdation();
    bool CanShowRateUs() const;

    // "TimeSpent_dd_MM_yyyy" of the local date `daysAgo` days before today.
    static std::string DayKey(int daysAgo);
    static std::filesystem::path FilePath();

protected:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroyChild() override;

private:
    // The stored list; empty when absent. A list that is not comma-separated whole numbers is removed, with
    // one log line, and counts as absent.
    static std::vector<int> ReadList(const char* key);
    static void AddToList(const char* key, int subActivity);
    static int ReadDay(const std::string& key);
    void BookTimer();
    void RefillSummary();
    void RemoveOldDayEntries() const;
    void ReportDamagedFile() const;
    // A one-way form of the device id.
    std::string UserId();

    std::optional<std::string> userId_;
    // Set once this manager, the registered one, has started; only it counts play time.
    bool recording_ = false;
};
