/*
 * Keeps the app's counters, flags and time stamps in the preference store and derives decisions
 * from them: whether to offer rating, whether a server update is due, how many days have passed
 * since install. Integer writes go through one helper that also saves the store, while dates go
 * through DateUtils. The session count feeds both the rating offer and the install date, so it has
 * to be raised before UpdateDaysSinceInstalled is called in a run.
 */
#include "foundation/storage/LocalStorage.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/constants/GlobalConstant.h"
#include "foundation/utilities/DateUtils.h"
#include "foundation/utilities/FileUtils.h"

namespace {

using engine::PlayerPrefs;
namespace fs = std::filesystem;

void Write(std::string_view key, int value) {
    PlayerPrefs::SetInt(key, value);
    PlayerPrefs::Save();
}

}  // namespace

// An empty key is refused with a log line and nothing is stored. Otherwise the new value is the
// stored one plus val, so a stored 4 and a val of 1 give 5.
void LocalStorage::IncreaseCounter(std::string_view key, int val) {
    if (key.empty()) {
        engine::Log::AppInfo("Local Data Save error");
        return;
    }
    const int value = PlayerPrefs::GetInt(key) + val;
    Write(key, value);
    engine::Log::AppInfo("Saving Local Data : " + std::string(key) + " : " + std::to_string(value));
}

void LocalStorage::SetCounter(std::string_view key, int val) {
    if (key.empty()) {
        engine::Log::AppInfo("error");
        return;
    }
    Write(key, val);
    engine::Log::AppInfo(std::string(key) + " " + std::to_string(val));
}

void LocalStorage::UpdateSessionCount() { IncreaseCounter(GlobalConstant::SESSIONCOUNTER, 1); }

int LocalStorage::GetSessionCount() { return PlayerPrefs::GetInt(GlobalConstant::SESSIONCOUNTER); }

// During the first session each call stamps the install date anew and sets the days to 0. A
// difference of 0 is treated the same way, because DateUtils answers with the present time when no
// valid date is stored.
void LocalStorage::UpdateDaysSinceInstalled() {
    const long long seconds = DateUtils::DifferenceInTimeFromNow_SEC(GlobalConstant::INSTALLTIMESTAMP);
    if (GetSessionCount() == 1 || seconds == 0) {
        DateUtils::SaveDateTime(GlobalConstant::INSTALLTIMESTAMP, DateUtils::UtcNow());
        SetCounter(GlobalConstant::DAYSSINCEAPPINSTALLED, 0);
        return;
    }
    // Integer division counts full days only: with a day of 86,400 seconds, 200,000 seconds give
    // 2.
    SetCounter(GlobalConstant::DAYSSINCEAPPINSTALLED, static_cast<int>(seconds / GlobalConstant::SECONDSINADAY));
}

int LocalStorage::GetDaysSinceInstalled() { return PlayerPrefs::GetInt(GlobalConstant::DAYSSINCEAPPINSTALLED); }

// Only the exact BOOL_TRUE number counts as rated; another stored number reads as not rated.
bool LocalStorage::HasEverRated() {
    return PlayerPrefs::GetInt(GlobalConstant::HAS_RATED_APP) == GlobalConstant::BOOL_TRUE;
}

void LocalStorage::SetIsAppRated(bool isTrue) {
    Write(GlobalConstant::HAS_RATED_APP, isTrue ? GlobalConstant::BOOL_TRUE : GlobalConstant::BOOL_FALSE);
}

// A rated app ends the question before any count is read. Otherwise the offer applies from the
// stored session number onwards: with nothing stored, session 4 gives false and session 5 gives
// true.
bool LocalStorage::IsRateUsApplicable() {
    if (HasEverRated()) {
        engine::Log::AppInfo("App already rated");
        return false;
    }
    const int sessions = GetSessionCount();
    const int next = PlayerPrefs::GetInt(GlobalConstant::RATEUSCOUNTER, kDefaultRateUsCount);
    engine::Log::AppInfo("App not rated");
    engine::Log::AppInfo("session count : " + std::to_string(sessions) +
                         " next session count : " + std::to_string(next));
    return sessions >= next;
}

// The argument is added to the session count, so it is measured in sessions: at session 7 an
// argument of 3 stores 10, and the offer returns at session 10.
void LocalStorage::SetNextRateUsCount(int days) { Write(GlobalConstant::RATEUSCOUNTER, GetSessionCount() + days); }

void LocalStorage::UpdateLastServerUpdatedTime() {
    DateUtils::SaveDateTime(GlobalConstant::LASTSERVERUPDATEDTIMESTAMP, DateUtils::UtcNow());
}

// A missing stamp is set to now and answered with true. Once the period has passed, the answer is
// true too but the stamp stays, so it remains true until UpdateLastServerUpdatedTime is called.
bool LocalStorage::ShouldUpdateToServer() {
    const long long seconds = DateUtils::DifferenceInTimeFromNow_SEC(GlobalConstant::LASTSERVERUPDATEDTIMESTAMP);
    if (seconds == 0) {
        engine::Log::AppInfo("not set");
        UpdateLastServerUpdatedTime();
        return true;
    }
    // The product is formed in 64 bits to match the seconds it is compared with. An age exactly
    // equal to the period is not yet due.
    if (seconds <= static_cast<long long>(GlobalConstant::SECONDSINADAY) * GlobalConstant::UPDATEAFTEREVERY_DAYS) {
        engine::Log::AppError("no other conditions");
        return false;
    }
    engine::Log::AppInfo("new time");
    return true;
}

bool LocalStorage::GetBool(std::string_view key) { return PlayerPrefs::GetInt(key) == GlobalConstant::BOOL_TRUE; }

void LocalStorage::SetBool(std::string_view key, bool val) {
    Write(key, val ? GlobalConstant::BOOL_TRUE : GlobalConstant::BOOL_FALSE);
}

void LocalStorage::DeleteFolder(std::string_view path) {
    std::error_code error;
    // This test decides only about the log line; the deletion below is called either way.
    if (!path.empty() && fs::is_directory(fs::path(path), error))
        engine::Log::AppInfo("Deleting folder: " + std::string(path));
    FileUtils::DeleteFolder(path);
}

bool LocalStorage::IsFileMoved() { return PlayerPrefs::GetInt(GlobalConstant::AdinCube_ID()) != 0; }

void LocalStorage::SetFileMoved(bool /*isTrue*/) {}

void LocalStorage::MoveToNewLocation() {
    auto* world = engine::World::Current();
    if (!world) return;
    const fs::path& data = world->Service<engine::Application>().PersistentDataPath();
    if (data.empty()) return;  // never the working folder
    const fs::path folder = data / kPlayLocalFolder;
    std::error_code error;
    if (!fs::is_directory(folder, error)) return;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        // Files directly in the folder are skipped here, including videos this loop has just moved
        // up should the iterator come across them.
        if (!entry.is_directory(error)) continue;
        const std::string name = entry.path().filename().string() + ".mp4";
        const fs::path from = entry.path() / name;
        const fs::path to = folder / name;
        // A video already present at the target is kept, and the one in the subfolder then stays
        // where it is.
        if (!fs::is_regular_file(from, error) || fs::exists(to, error)) continue;
        // A failed move is logged and the loop goes on to the next folder. The subfolder itself is
        // not removed after a move.
        fs::rename(from, to, error);
        if (error) engine::Log::Error("could not move " + from.string() + ": " + error.message());
    }
}
