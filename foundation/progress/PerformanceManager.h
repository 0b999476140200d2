#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Routine.h"
#include "foundation/progress/UserData.h"
#include "foundation/singletons/GenericSingleton.h"

// Counts, since the app started, the turns the learning activities began and those that ended in success.
// The counters are static, so they outlive the scene's instance; they are not stored. The rest keeps
// per-activity totals in the preference store and in this install's cloud record, which is keyed by a
// pseudonymous id and never carries the device id or the push token; nothing in the app calls that part yet.
class PerformanceManager : public GenericSingleton<PerformanceManager> {
public:
    static constexpr const char* kUserTable = "user_activity_data";
    static constexpr const char* kDeviceIdKey = "device_id";
    static constexpr const char* kFidKey = "fid_id";
    static constexpr const char* kTokenKey = "d_token";
    static constexpr const char* kSpentTime = "spent_time";
    static constexpr const char* kSuccessCount = "sucess_count";
    static constexpr const char* kTotalAttempts = "total_attempts";
    static constexpr double kSaveDelaySeconds = 2.0;

    std::string selected_activity;
    static inline std::int32_t total_attempts = 0;
    static inline std::int32_t total_success = 0;
    double time_spent = 0;
    // Skill weights; nothing assigns them.
    static inline double Memory = 0, Observe = 0, Exploring = 0, Listen = 0, Analytical = 0, Identification = 0,
                         Classification = 0, Solve = 0;
    static constexpr std::array<const char*, 10> act_names{"ShadowMatchActivity",
                                                           "InteractiveRhymeGallery",
                                                           "ColoringActivity",
                                                           "ScratchingActivity",
                                                           "JoinDotsActivity",
                                                           "TracingMain",
                                                           "LearningWheelActivity",
                                                           "PuzzleActivity",
                                                           "Video",
                                                           "Story"};
    std::map<std::string, int> subActivitySuccessCount;

    PerformanceManager();

    // One more turn begun / won; the argument is not used.
    void IncrementAttempts(int val);
    void IncrementSuccess(int val);

    void SetSpentTime(double seconds) { time_spent = seconds; }
    void SetSuccessCount(int count) { total_success = count; }
    void SetTotalAttempts(int count) { total_attempts = count; }
    void SetSelectedActivity(const std::string& activity) { selected_activity = activity; }

    // Adds this run's counts and time to the selected activity's stored totals.
    void SaveData();
    static int GetTotalAttempts(const std::string& activity);
    static int GetTotalSuccess(const std::string& activity);
    static int GetTotalTime(const std::string& activity);

    static double GetMemory() { return Memory; }
    static double GetObserve() { return Observe; }
    static double GetExploring() { return Exploring; }
    static double GetListen() { return Listen; }
    static double GetAnalytical() { return Analytical; }
    static double GetIdentification() { return Identification; }
    static double GetClassification() { return Classification; }
    static double GetSolve() { return Solve; }

    static std::string GetDeviceId();
    static void SetDeviceId(const std::string& id);
    static std::string GetFIDId();
    static void SetDeviceFID(const std::string& id);

    // Counts a success when the name is one of the sub-activity categories.
    void CheckSubSuccess(const std::string& name);
    // Each of the ten activities with its stored totals.
    static UserData::Activities GetData();

    // After 2 s: keeps a local copy of the push token (encrypted, only when none is kept) and writes this
    // install's record to the cloud.
    engine::Routine SaveDataToServer();
    // Reads this install's record and writes the ten activities' totals into the preference store.
    void GetDataFromServer();
    // The id this install's cloud record is kept under (a keyed digest of the device id).
    std::string CloudRecordId();

    void Clear();
};
