/*
 * Holds the save record in memory and stores it as JSON. OnEnable loads the record or makes a new
 * one, and the other methods rely on that having happened. It is written back on pause and on
 * disabling, so changes in between live in memory until then. The second half finds catalogue
 * texts: downloaded ones in the file cache, by URLs kept in the record's main configuration, and
 * built-in ones among the resource files.
 */
#include "foundation/state/LocalDataManager.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "foundation/utilities/Utilities.h"
#include "foundation/cache/FileManager.h"
#include "foundation/catalogues/ResourcePath.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

std::optional<LocalSaveData> LocalDataManager::Load() const {
    // The key and the save type are the same as in Save; the two calls have to change together.
    return Utilities::LoadJsonData<LocalSaveData>(kSaveDataKey, Utilities::ESaveTypes::Unreadable);
}

LocalSaveData& LocalDataManager::Create() {
    // Replacing the pointer destroys the record held before, so references into it must not be
    // kept across this call. Nothing is stored until Save runs.
    saveData_ = std::make_unique<LocalSaveData>();
    engine::Log::AppInfo("Created New Save Data");
    return *saveData_;
}

bool LocalDataManager::Save() {
    const auto json = saveData_->ToJson().dump();
    if (!Utilities::SaveJson(json, kSaveDataKey, Utilities::ESaveTypes::Unreadable)) return false;
    engine::Log::AppInfo("Save Successful");
    return true;
}

void LocalDataManager::OnEnable() {
    if (auto loaded = Load()) {
        saveData_ = std::make_unique<LocalSaveData>(std::move(*loaded));
    } else {
        Create();
    }
}

void LocalDataManager::OnDisable() { Save(); }

void LocalDataManager::Start() {
    // Counts one launch per start of this component, in memory; the next Save stores it.
    saveData_->FeedbackData.IncrementAppSession();
    if (auto* application = engine::Application::Current())
        application->SetSleepTimeout(engine::Application::kNeverSleep);
}

void LocalDataManager::Update() {
    // The flag is true once the event's end has been worked out, so the rest runs a single time
    // for a record and later frames return here.
    if (saveData_->firstTime) return;
    saveData_->firstTime = true;
    const auto utc = engine::Time::UtcNow();
    const auto* world = engine::World::Current();
    const auto offset = world ? world->GetClock().UtcOffset() : std::chrono::seconds{0};
    // The day count comes from the stored record, so the end is worked out in seconds as doubles and kept
    // within the dates the clock holds: a huge count ends on the last of them, not in an overflow.
    using Seconds = std::chrono::duration<double>;
    const double days = saveData_->eventToRun;
    const double earliest = Seconds(DateTimeText::kEarliest.time_since_epoch()).count();
    const double latest = Seconds(DateTimeText::kLatest.time_since_epoch()).count();
    // An eventToRun of 7 adds 7 * 24 * 60 * 60 = 604800 seconds to the present time.
    double end = Seconds(utc.time_since_epoch()).count() + days * 24 * 60 * 60;
    // Written as a negated range test so that NaN counts as beyond too: its comparisons are false.
    const bool beyond = !(end >= earliest && end <= latest);
    // std::clamp would hand NaN back unchanged, so NaN is replaced by the present time. Infinities
    // end on the nearest bound.
    if (beyond) end = std::isnan(end) ? Seconds(utc.time_since_epoch()).count() : std::clamp(end, earliest, latest);
    const DateTimeText::Value last{
        DateTimeText::Clock::time_point(std::chrono::duration_cast<DateTimeText::Clock::duration>(Seconds(end))),
        offset};
    if (beyond) {
        engine::Log::Warning("eventToRun of " + std::to_string(days) +
                             " days ends beyond the dates the clock holds; the event ends on " +
                             DateTimeText::Format(last) + " instead");
    }
    saveData_->EventRunningDays = last;
}

void LocalDataManager::OnApplicationPause(bool paused) {
    // A mobile system may end a paused app without further notice, so the record is stored now
    // rather than left to OnDisable.
    if (paused) Save();
}

namespace {

// The main-configuration field that holds each downloaded catalogue's URL, by the catalogue's description.
struct ConfigField {
    // Compared exactly with the catalogue's description, capitals included, as in "StoryDataurl";
    // a different spelling finds no URL.
    std::string_view name;
    std::string GameData::GameConfigData::*field;
};
// A downloaded catalogue needs a row here, or ConfigText answers empty for it.
constexpr ConfigField kConfigFields[] = {
    {"LocalizationUrl", &GameData::GameConfigData::LocalizationUrl},
    {"VideoDataUrl", &GameData::GameConfigData::VideoDataUrl},
    {"StoryDataurl", &GameData::GameConfigData::StoryDataurl},
    {"PianoDataUrl", &GameData::GameConfigData::PianoDataUrl},
    {"OtherAppUrl", &GameData::GameConfigData::OtherAppUrl},
    {"SpeechRecognition", &GameData::GameConfigData::SpeechRecognition},
};
// Cached data files are named after the file name alone, so the main configuration is found by its name.
constexpr const char* kMainConfigUrl = "https://content/MainTest.json";

}  // namespace

std::optional<std::string> LocalDataManager::ConfigText(EConfigFileName name) const {
    const auto* entry = EnumEntries<EConfigFileName>::ByValue(name);
    if (!entry) return std::nullopt;
    std::string url;
    // The main configuration needs a fixed URL, because the URLs of the others are read out of it.
    if (name == EConfigFileName::MainConfig) {
        url = kMainConfigUrl;
    } else {
        for (const auto& field : kConfigFields) {
            if (field.name == entry->description) url = saveData_->MainConfigData.*(field.field);
        }
    }
    // Covers both a catalogue with no row in the table and one whose URL the main configuration
    // leaves empty; the cache is not asked.
    if (url.empty()) return std::nullopt;
    return FileManager::LoadDataFromCache(url);
}

std::string LocalDataManager::ConfigSource(EConfigFileName name, bool builtIn) {
    const auto* entry = EnumEntries<EConfigFileName>::ByValue(name);
    if (!entry) return "an unknown catalogue";
    // Built-in text goes by the description, which is also what LocalConfigText finds the file by;
    // downloaded text goes by the entry's name.
    return builtIn ? std::string(entry->description) : "the " + std::string(entry->name) + " catalogue";
}

std::optional<std::string> LocalDataManager::LocalConfigText(EConfigFileName name) {
    const auto* entry = EnumEntries<EConfigFileName>::ByValue(name);
    const auto file = entry ? ResourcePath::TextResource(entry->description) : std::nullopt;
    std::ifstream in;
    if (file) in.open(*file, std::ios::binary);
    if (!in) {
        engine::Log::Warning("Built-in catalogue missing: " + std::string(entry ? entry->name : "unknown"));
        return std::nullopt;
    }
    // Binary mode and stream buffer iterators take the bytes as they are, blanks and line ends
    // included.
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
