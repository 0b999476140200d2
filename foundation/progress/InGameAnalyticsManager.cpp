/*
 * Keeps the play record in encrypted preferences and mirrors a summary of it to a JSON file.
 * Frames add to a running timer; pause, quit and destruction move its whole seconds into the
 * current day's entry, then rebuild the summary from the stored lists and days. After a pause the
 * file write is delayed, while quit and destruction write at once. The engine callbacks do nothing
 * until Start has finished on the registered instance. Booking must come before the summary is
 * refilled, or the summary would miss the latest play time.
 */
#include "foundation/progress/InGameAnalyticsManager.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/Digest.h"
#include "engine/data/JsonText.h"
#include "engine/files/FileStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/Platform.h"

namespace {

// Names the delayed write, so that a quit can cancel what AnalyticsClassUpdate scheduled.
constexpr const char* kSummaryCall = "AnalyticsDataUpdation";
// The summary is five short texts; anything far larger is not ours.
constexpr std::uintmax_t kLargestSummaryBytes = 64 * 1024;
// Must match the member names written by InGameAnalyticsParams::ToJson, or an intact file would be
// reported as damaged.
constexpr const char* kSummaryMembers[] = {"User_ID", "ActivitiesPlayed", "ActivitiesCompleted", "DailyPlayableTime",
                                           "WeeklyPlayableTime"};
// Keeps the device id itself out of a file that backups and file sharing can carry off the device.
constexpr std::string_view kUserIdSalt = "InGameAnalytics.User_ID:";

std::chrono::local_days Today() { return std::chrono::floor<std::chrono::days>(engine::Time::LocalNow()); }

// 5 March 2024 gives "TimeSpent_05_03_2024". Reading, booking and removal all build their keys
// here, so a changed format would orphan the stored days.
std::string DayKeyOf(std::chrono::local_days day) {
    const std::chrono::year_month_day date{day};
    char text[32];
    std::snprintf(text, sizeof text, "%02u_%02u_%04d", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
    return std::string(InGameAnalyticsManager::kTimeSpentPrefix) + text;
}

int Saturated(long long value) { return static_cast<int>(std::clamp<long long>(value, 0, INT_MAX)); }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Strict: one bad token rejects the whole list. "3, 7" gives 3 and 7, while "3,,7", "3,x" and a
// number too large for int give nothing.
std::optional<std::vector<int>> ParseList(std::string_view text) {
    std::vector<int> numbers;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view token = Trimmed(text.substr(0, comma));
        int number = 0;
        const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), number);
        // from_chars stops at the first character it cannot use, so the end check is what rejects
        // a token such as "12ab".
        if (token.empty() || error != std::errc() || end != token.data() + token.size()) return std::nullopt;
        numbers.push_back(number);
        if (comma == std::string_view::npos) return numbers;
        text.remove_prefix(comma + 1);
    }
}

std::string JoinList(const std::vector<int>& numbers) {
    std::string text;
    for (int number : numbers) {
        if (!text.empty()) text += ',';
        text += std::to_string(number);
    }
    return text;
}

bool IsSummary(const std::string& text) {
    // Depth is checked before parsing, so a hostile file cannot exhaust the stack.
    if (engine::JsonText::TextDepth(text) > 1) return false;
    // With exceptions turned off, malformed text comes back as a discarded value instead of
    // throwing.
    const nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded() || !value.is_object()) return false;
    return std::all_of(std::begin(kSummaryMembers), std::end(kSummaryMembers), [&](const char* name) {
        auto it = value.find(name);
        return it != value.end() && it->is_string();
    });
}

}  // namespace

void InGameAnalyticsManager::Start() {
    // A second manager only logs (in the base); it must not book the same play time again.
    if (Instance() != this) return;
    inGameAnalyticsParam = InGameAnalyticsParams{};
    RemoveOldDayEntries();
    ReportDamagedFile();
    TimerValue = 0;
    IngameTimeForRateUs = 0;
    IsTimerRunning = true;
    engine::PlayerPrefs::SetInt(kRateUsShownKey, 0);
    // Set last, so no callback counts or books time before the timers are reset.
    recording_ = true;
}

void InGameAnalyticsManager::Update() {
    if (!recording_) return;
    const double frame = engine::Time::DeltaTime();
    if (IsTimerRunning) TimerValue += frame;
    // The limit must stay above kRateUsPlaySeconds. If it were lower, the timer would stop just
    // past it and CanShowRateUs could stay false for the whole run.
    if (IngameTimeForRateUs <= kRateUsTimerLimit) IngameTimeForRateUs += frame;
}

void InGameAnalyticsManager::OnApplicationPause(bool paused) {
    if (!recording_) return;
    if (paused) {
        IsTimerRunning = false;
        AddDailyActivityHourAsOfNow();
        // A paused app may be ended without a quit; what was booked must already be on disk.
        engine::PlayerPrefs::Save();
    } else {
        IsTimerRunning = true;
        // Play time counts afresh from the resume; what ran before the pause is already booked.
        TimerValue = 0;
    }
}

void InGameAnalyticsManager::OnApplicationQuit() {
    if (!recording_) return;
    // After a pause with no resume the timer is 0, so booking again here adds nothing twice.
    BookTimer();
    RefillSummary();
    // No frame follows a quit, so the delayed write would never run.
    CancelInvoke(kSummaryCall);
    AnalyticsDataUpdation();
}

void InGameAnalyticsManager::OnDestroyChild() {
    // Left with its scene: the running play time would be lost with it. A quit has booked it already.
    if (!recording_ || GetWorld().IsShutDown()) return;
    BookTimer();
    RefillSummary();
    AnalyticsDataUpdation();
    // Stops any later callback from booking into the day entry again.
    recording_ = false;
}

void InGameAnalyticsManager::AddActivityPlayed(int subActivity) { AddToList(kActivityPlayedKey, subActivity); }
void InGameAnalyticsManager::AddActivityCompleted(int subActivity) { AddToList(kActivityCompletedKey, subActivity); }

// AddToList refuses duplicates, so the list's length is the number of different sub-activities,
// not of plays.
int InGameAnalyticsManager::GetActivityPlayedCount() const {
    return static_cast<int>(ReadList(kActivityPlayedKey).size());
}
int InGameAnalyticsManager::GetActivityCompletedCount() const {
    return static_cast<int>(ReadList(kActivityCompletedKey).size());
}

std::vector<int> InGameAnalyticsManager::ReadList(const char* key) {
    if (!engine::PlayerPrefs::HasKey(key)) return {};
    const std::string text = engine::PlayerPrefs::GetEncryptedString(key);
    // Empty text is taken as an empty list here, because ParseList would reject it and the key
    // would be deleted with an error line.
    if (text.empty()) return {};
    auto numbers = ParseList(text);
    if (!numbers) {
        engine::Log::Error(std::string("InGameAnalyticsManager: the stored list '") + key +
                           "' is not a list of numbers; it starts afresh");
        engine::PlayerPrefs::DeleteKey(key);
        return {};
    }
    return std::move(*numbers);
}

void InGameAnalyticsManager::AddToList(const char* key, int subActivity) {
    if (subActivity == static_cast<int>(SubActivities::NONE)) return;
    std::vector<int> numbers = ReadList(key);
    if (std::find(numbers.begin(), numbers.end(), subActivity) != numbers.end()) return;
    numbers.push_back(subActivity);
    engine::PlayerPrefs::SetEncryptedString(key, JoinList(numbers));
}

// A negative stored value counts as 0, so it cannot reduce the day's or the week's total.
int InGameAnalyticsManager::ReadDay(const std::string& key) {
    return std::max(0, engine::PlayerPrefs::GetEncryptedInt(key, 0));
}

void InGameAnalyticsManager::AddDailyActivityHour(int second) {
    const std::string key = DayKey(0);
    // Added as long long so the sum cannot overflow int before it is clamped to 0..INT_MAX.
    engine::PlayerPrefs::SetEncryptedInt(key, Saturated(static_cast<long long>(ReadDay(key)) + second));
}

// Moves whole seconds only: a timer of 59.9 books 59 and restarts at 0. The full amount goes to
// the date at the moment of booking, even if play began before midnight.
void InGameAnalyticsManager::BookTimer() {
    const double whole = std::floor(std::max(0.0, TimerValue));
    // The range is tested first because converting a double that does not fit into int is
    // undefined behaviour.
    AddDailyActivityHour(whole >= INT_MAX ? INT_MAX : static_cast<int>(whole));
    TimerValue = 0;
}

void InGameAnalyticsManager::AddDailyActivityHourAsOfNow() {
    BookTimer();
    AnalyticsClassUpdate();
}

int InGameAnalyticsManager::GetDailyActivityHourInSecond() const { return ReadDay(DayKey(0)); }
int InGameAnalyticsManager::GetDailyActivityHourInMinute() const { return GetDailyActivityHourInSecond() / 60; }

int InGameAnalyticsManager::GetWeeklyActivitySecond() const {
    const auto today = Today();
    // Seven entries may each be as large as INT_MAX, so the sum needs the wider type.
    long long sum = 0;
    for (int daysAgo = 1; daysAgo <= kWeekDays; ++daysAgo) sum += ReadDay(DayKeyOf(today - std::chrono::days(daysAgo)));
    return Saturated(sum);
}
int InGameAnalyticsManager::GetWeeklyActivityMinute() const { return GetWeeklyActivitySecond() / 60; }

void InGameAnalyticsManager::RefillSummary() {
    inGameAnalyticsParam.User_ID = UserId();
    inGameAnalyticsParam.ActivitiesPlayed = std::to_string(GetActivityPlayedCount());
    inGameAnalyticsParam.ActivitiesCompleted = std::to_string(GetActivityCompletedCount());
    // Minutes are cut, not rounded: 119 seconds are written as "1".
    inGameAnalyticsParam.DailyPlayableTime = std::to_string(GetDailyActivityHourInMinute());
    inGameAnalyticsParam.WeeklyPlayableTime = std::to_string(GetWeeklyActivityMinute());
}

void InGameAnalyticsManager::AnalyticsClassUpdate() {
    RefillSummary();
    // The delayed call writes whatever the summary holds when it runs, so a refill in between is
    // included.
    Invoke(kSummaryCall, kSummaryDelay, [this] { AnalyticsDataUpdation(); });
}

bool InGameAnalyticsManager::AnalyticsDataUpdation() {
    const std::filesystem::path path = FilePath();
    // FilePath answers an empty path when there is no application or data folder, and its parent
    // is then empty too.
    if (path.parent_path().empty()) {
        engine::Log::Error("InGameAnalyticsManager: no persistent data folder; the play summary is not written");
        return false;
    }
    return engine::FileStore(path.parent_path()).WriteText(kFileName, inGameAnalyticsParam.ToJson().dump());
}

bool InGameAnalyticsManager::CanShowRateUs() const { return IngameTimeForRateUs > kRateUsPlaySeconds; }

std::string InGameAnalyticsManager::DayKey(int daysAgo) { return DayKeyOf(Today() - std::chrono::days(daysAgo)); }

std::filesystem::path InGameAnalyticsManager::FilePath() {
    const auto* application = engine::Application::Current();
    if (!application || application->PersistentDataPath().empty()) return {};
    return application->PersistentDataPath() / kFileName;
}

void InGameAnalyticsManager::RemoveOldDayEntries() const {
    const auto today = Today();
    // Starts one day beyond the week that GetWeeklyActivitySecond reads, so days 1 to 7 survive.
    for (int daysAgo = kWeekDays + 1; daysAgo <= kOldestDayRemoved; ++daysAgo) {
        const std::string key = DayKeyOf(today - std::chrono::days(daysAgo));
        if (engine::PlayerPrefs::HasKey(key)) engine::PlayerPrefs::DeleteKey(key);
    }
}

void InGameAnalyticsManager::ReportDamagedFile() const {
    const std::filesystem::path path = FilePath();
    std::error_code error;
    if (path.empty() || !std::filesystem::exists(path, error)) return;
    const engine::FileStore folder(path.parent_path());
    // Stays true for anything that is not a regular file, has no readable size or is over the
    // limit; the size is checked before the content is loaded.
    bool damaged = true;
    if (std::filesystem::is_regular_file(path, error)) {
        const auto size = folder.FileSize(kFileName);
        if (size && *size <= kLargestSummaryBytes) {
            const auto text = folder.ReadText(kFileName);
            if (!text) return;  // the file store has said why
            damaged = !IsSummary(*text);
        }
    }
    if (damaged) {
        engine::Log::Error(std::string("InGameAnalyticsManager: ") + kFileName +
                           " is damaged; fresh play statistics replace it");
    }
}

// Computed once per instance; an empty result is remembered too. Changing the salt would give
// every device a new id in the summary.
std::string InGameAnalyticsManager::UserId() {
    if (!userId_) {
        const std::string& deviceId = GetWorld().Service<platform::Platform>().Get<platform::DeviceId>().Value();
        userId_ = deviceId.empty() ? std::string()
                                   : engine::Digest::Hex(engine::Digest::Sha256(std::string(kUserIdSalt) + deviceId));
    }
    return *userId_;
}
