/*
 * Counts turns in static members, adds them to per-activity totals in the preference store, and
 * exchanges those totals with one cloud record. SaveData moves the running counters into the
 * store, GetData reads the store back as a map, and SaveDataToServer uploads that map;
 * GetDataFromServer goes the other way and overwrites the store. The upload reads only the store,
 * so counts that have not been through SaveData are not in the record. Every stored total has the
 * key activity name plus suffix, and all readers and writers must build it alike.
 */
#include "foundation/progress/PerformanceManager.h"

#include <chrono>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/constants/GlobalConstant.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "foundation/state/LocalDataManager.h"
#include "platform/Platform.h"
#include "services/cloud/CloudUserId.h"
#include "services/cloud/FireDatabaseService.h"
#include "services/cloud/PlayerPrefsService.h"

namespace {

using brm::PlayerLocalDataStore::PlayerPrefsService;

constexpr std::pair<const char*, int> kSubActivitySuccessCounts[] = {
    {GlobalConstant::ALPHABETS, 4}, {GlobalConstant::NUMBERS, 1},    {GlobalConstant::SHAPES, 1},
    {GlobalConstant::COLORS, 1},    {GlobalConstant::VEGETABLES, 1}, {GlobalConstant::HOUSEHOLD, 1},
    {GlobalConstant::FRUITS, 1},    {GlobalConstant::PROFESSION, 1},
};

// Whole seconds since the Unix epoch as text, from the world's clock rather than the system's. The
// cast drops the fraction, so 1.9 s gives "1"; without a current world the text is empty.
std::string UnixNowText() {
    const engine::World* world = engine::World::Current();
    if (!world) return {};
    const auto now = world->GetClock().UtcNow().time_since_epoch();
    return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

}  // namespace

PerformanceManager::PerformanceManager() {
    for (const auto& [category, count] : kSubActivitySuccessCounts) subActivitySuccessCount.emplace(category, count);
}

void PerformanceManager::IncrementAttempts(int /*val*/) {
    ++total_attempts;
    engine::Log::AppError("ATTEMPTS AFTER : " + std::to_string(total_attempts));
}

void PerformanceManager::IncrementSuccess(int /*val*/) {
    ++total_success;
    engine::Log::AppError("Incremented Successs : " + std::to_string(total_success));
}

// SetSelectedActivity must come first, since the name is the key prefix: "ColoringActivity" gives
// "ColoringActivityspent_time". The counters keep their values afterwards, so Clear belongs
// between two saves, or the same turns are added twice.
void PerformanceManager::SaveData() {
    engine::Log::AppError("Performance Manager : " + selected_activity + " spent_time : " + std::to_string(time_spent) +
                          " total_success : " + std::to_string(total_success) +
                          " total_attempts : " + std::to_string(total_attempts));
    PlayerPrefsService::IncrementDouble(selected_activity + kSpentTime, time_spent);
    PlayerPrefsService::IncrementInt(selected_activity + kSuccessCount, total_success);
    PlayerPrefsService::IncrementInt(selected_activity + kTotalAttempts, total_attempts);
}

int PerformanceManager::GetTotalAttempts(const std::string& activity) {
    return PlayerPrefsService::GetIntValue(activity + kTotalAttempts, 0);
}

// The spelling inside kSuccessCount is part of the stored key and of the cloud record's field
// name; changing it would cut off totals already saved.
int PerformanceManager::GetTotalSuccess(const std::string& activity) {
    return PlayerPrefsService::GetIntValue(activity + kSuccessCount, 0);
}

// The total is stored as a double and cut to whole seconds by the int return type: 12.9 becomes
// 12.
int PerformanceManager::GetTotalTime(const std::string& activity) {
    return PlayerPrefsService::GetDoubleValue(activity + kSpentTime, 0);
}

std::string PerformanceManager::GetDeviceId() { return PlayerPrefsService::GetStringValue(kDeviceIdKey); }
void PerformanceManager::SetDeviceId(const std::string& id) { PlayerPrefsService::SetStringValue(kDeviceIdKey, id); }
std::string PerformanceManager::GetFIDId() { return PlayerPrefsService::GetStringValue(kFidKey); }
void PerformanceManager::SetDeviceFID(const std::string& id) { PlayerPrefsService::SetStringValue(kFidKey, id); }

void PerformanceManager::CheckSubSuccess(const std::string& name) {
    engine::Log::AppError("CHECK SUB SUCCESS : " + name);
    // The map serves as a set of names here: a hit adds one to total_success whatever count is
    // stored beside the name, and an unknown name changes nothing.
    if (subActivitySuccessCount.contains(name)) IncrementSuccess(1);
}

// An activity that was never saved still gets an entry, with three zeros from the getters'
// defaults. The result is a std::map, so it is ordered by name and not as act_names lists them.
UserData::Activities PerformanceManager::GetData() {
    UserData::Activities activities;
    for (const char* name : act_names) {
        activities[name] = {{kTotalAttempts, GetTotalAttempts(name)},
                            {kSuccessCount, GetTotalSuccess(name)},
                            {kSpentTime, GetTotalTime(name)}};
    }
    return activities;
}

std::string PerformanceManager::CloudRecordId() {
    return CloudUserId::For(GetWorld().Service<platform::Platform>().Get<platform::DeviceId>().Value());
}

engine::Routine PerformanceManager::SaveDataToServer() {
    // Everything below runs after the wait, so totals saved during those two seconds are still
    // included.
    co_await engine::Wait::Seconds(kSaveDelaySeconds);
    // A local copy only: the token is never part of the record.
    if (engine::PlayerPrefs::GetEncryptedString(kTokenKey).empty()) {
        const std::string token = engine::PlayerPrefs::GetEncryptedString(MerrowinGameConstants::FCM_TOKEN);
        if (!token.empty()) engine::PlayerPrefs::SetEncryptedString(kTokenKey, token);
    }
    UserData record;
    record.id = CloudRecordId();
    // The id is also the key the record is written under, so nothing is sent without one. The
    // token copy above has already been made by then.
    if (record.id.empty()) {
        engine::Log::AppError("SAVE FAIL : no cloud id for this install");
        co_return;
    }
    record.activities = GetData();
    record.activeDate = UnixNowText();
    // Without a LocalDataManager the session count stays at its default 0 and the record is still
    // written. Coins, daysSinceInstalled, installDate and dToken are not set here and go out with
    // their defaults.
    if (auto* state = LocalDataManager::Instance()) record.sessionCount = state->SaveData().GetCurrentSession();
    const std::string id = record.id;
    brm::database::FireDatabaseService::SetData(
        id, kUserTable, record, [] { engine::Log::AppError("SAVE SUCCESS : "); },
        [](const std::string& message) { engine::Log::AppError("SAVE FAIL : " + message); });
}

void PerformanceManager::GetDataFromServer() {
    // Neither callback captures this, and the names and keys used are static, so a late answer
    // does not depend on the component still existing.
    brm::database::FireDatabaseService::GetData(
        CloudRecordId(), kUserTable,
        [](const UserData& record) {
            engine::Log::AppError("FETCH SUCESS: " + record.id);
            // Only the ten known activities: names from the record never become preference keys.
            for (const char* name : act_names) {
                const auto activity = record.activities.find(name);
                // What the record lacks is left alone in the store. What it has replaces the local
                // total instead of being added: local 5 and cloud 8 give 8, so fetching the same
                // record twice changes nothing more.
                if (activity == record.activities.end()) continue;
                const auto& values = activity->second;
                if (auto it = values.find(kSpentTime); it != values.end())
                    PlayerPrefsService::SetDoubleValue(std::string(name) + kSpentTime, it->second);
                if (auto it = values.find(kSuccessCount); it != values.end())
                    PlayerPrefsService::SetIntValue(std::string(name) + kSuccessCount, it->second);
                if (auto it = values.find(kTotalAttempts); it != values.end())
                    PlayerPrefsService::SetIntValue(std::string(name) + kTotalAttempts, it->second);
            }
        },
        [](const std::string& message) { engine::Log::AppError("Fetch FAILED : " + message); });
}

// The two counters are static, so this resets them for every instance. Stored totals and the
// category map stay.
void PerformanceManager::Clear() {
    selected_activity.clear();
    total_attempts = 0;
    total_success = 0;
    time_spent = 0;
}
