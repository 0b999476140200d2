/*
 * Converts the save record to and from JSON and answers questions about sessions, ads and the
 * running event. A record starts from its defaults, ReadJson lays the stored members over them,
 * and ToJson writes the whole state out. The session and ad counters live in the preference store
 * instead: they are read there on each call and saved on each increment. ToJson writes a copy of
 * them, which ReadJson does not take back.
 */
#include "foundation/state/LocalSaveData.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/EnumTable.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "foundation/startup/TheAllMotherOfInit.h"
#include "services/NewRemoteServices.h"

namespace {

using Layer = AudioController::EAudioLayer;
// These names are the JSON keys of the audio layers, written by ToJson and looked up by ReadJson.
// If one is changed, settings stored under the former name are skipped on load.
constexpr std::array<engine::EnumTable<Layer>::Entry, 2> kLayerEntries{
    {{Layer::Sound, "Sound"}, {Layer::Music, "Music"}}};
constexpr engine::EnumTable<Layer> kLayers{kLayerEntries};

constexpr const char* kSessionCount = "SessionCount";
constexpr const char* kAdCount = "AdCount";

}  // namespace

// Both layers get an entry before anything is read, so a record whose JSON lacks one still has it
// switched on and ToJson still writes it.
LocalSaveData::LocalSaveData() {
    AudioLayerToggle.Set(Layer::Music, true);
    AudioLayerToggle.Set(Layer::Sound, true);
}

int LocalSaveData::GetCurrentSession() const { return engine::PlayerPrefs::GetInt(kSessionCount, 0); }

// With no stored entry the count starts from 0, so the first call stores 1. Saving at once keeps
// the count independent of when the JSON record is next written.
void LocalSaveData::IncrementCurrentSession() {
    engine::PlayerPrefs::SetInt(kSessionCount, GetCurrentSession() + 1);
    engine::PlayerPrefs::Save();
}

int LocalSaveData::ShowInterestialAd() const { return engine::PlayerPrefs::GetInt(kAdCount, 0); }

void LocalSaveData::IncrementCurrentActivitySession() {
    const bool had = engine::PlayerPrefs::HasKey(kAdCount);
    const int before = engine::PlayerPrefs::GetInt(kAdCount, 0);
    engine::PlayerPrefs::SetInt(kAdCount, before + 1);
    engine::PlayerPrefs::Save();
    engine::Log::AppInfo("IncrementCurrentActivitySession" + std::to_string(had ? before : 1));
}

// The answer is kept in a member that starts false and that this method only raises. For the first
// package it is raised while REMOVE_NOADS is off, for the second on each call; in other cases the
// earlier answer is returned.
bool LocalSaveData::IsAdAllowed() {
    const std::string& package = TheAllMotherOfInit::PackageName;
    if (package == MerrowinGameConstants::MOSSY_PIP_BUNDLE_ID) {
        if (!NewRemoteServices::REMOVE_NOADS) IsAdAllowedResult = true;
    } else if (package == MerrowinGameConstants::MERROWIN_BUNDLE_ID) {
        IsAdAllowedResult = true;
    }
    engine::Log::AppError(std::string("IsAdAllowed ******: ") + (IsAdAllowedResult ? "True" : "False"));
    return IsAdAllowedResult;
}

// With an end at 12:00:00, the event still runs at 11:59:59.0 but no longer at 11:59:59.5, where
// only half a second is left. A record without an end date has no running event.
bool LocalSaveData::IsEventRunning() const {
    using namespace std::chrono;
    if (!EventRunningDays.utc) return false;
    // Whole seconds of the span: a fraction left before the end does not count. The span is taken only
    // when the end is ahead, as an end far in the past would overflow it.
    const auto now = engine::Time::UtcNow();
    return *EventRunningDays.utc > now && *EventRunningDays.utc - now >= seconds(1);
}

// Map entries are added to those already present and nothing is cleared first, so reading into a
// used record would mix two states.
void LocalSaveData::ReadJson(const engine::JsonRecord& json) {
    if (const auto* layers = json.Member("AudioLayerToggle"); layers && layers->is_object()) {
        for (const auto& [name, value] : layers->items()) {
            // An unknown layer name or a value that is not a boolean is passed over alone; the
            // other layers still load.
            auto layer = kLayers.FromText(name);
            if (layer && value.is_boolean()) AudioLayerToggle.Set(*layer, value.get<bool>());
        }
    }
    json.Read("VibrationSetting", VibrationSetting);
    json.Read("AllowDownload", AllowDownload);
    json.Read("Autoplay", Autoplay);
    json.Read("CurrentLanguage", CurrentLanguage);
    json.ReadRecord("MainConfigData", MainConfigData);
    json.Read("ConfigVersion", ConfigVersion);
    if (const auto* scratched = json.Member("scatchedImages"); scratched && scratched->is_object()) {
        for (const auto& [key, value] : scratched->items()) {
            // A value such as 1.5 or a quoted number drops just its own entry. The conversion to
            // int can also yield nothing, and then the key is not set.
            if (!value.is_number_integer()) continue;
            if (auto index = engine::JsonRecord::Integral<int>(value)) scatchedImages.Set(key, *index);
        }
    }
    json.Read("currentSpeechCategory", currentSpeechCategory);
    json.Read("MainSpeechScroller", MainSpeechScroller);
    json.Read("hopscapeSubActivityName", hopscapeSubActivityName);
    json.ReadRecord("FavoriteVideos", FavoriteVideos);
    json.ReadRecord("FeedbackData", FeedbackData);
    json.Read("eventToRun", eventToRun);
    json.Read("firstTime", firstTime);
    // The date is read into a local text first, so one that does not parse leaves EventRunningDays
    // as it was.
    std::string date;
    if (json.Read("EventRunningDays", date)) {
        if (auto parsed = DateTimeText::Parse(date)) EventRunningDays = *parsed;
    }
}

nlohmann::ordered_json LocalSaveData::ToJson() const {
    nlohmann::ordered_json layers = nlohmann::ordered_json::object();
    for (const auto& [layer, on] : AudioLayerToggle) layers[std::string(kLayers.Name(layer))] = on;
    nlohmann::ordered_json scratched = nlohmann::ordered_json::object();
    for (const auto& [key, index] : scatchedImages) scratched[key] = index;
    // The ordered JSON type keeps members in the order they are assigned, so moving a line below
    // changes the layout of the saved record.
    nlohmann::ordered_json json;
    json["AudioLayerToggle"] = layers;
    json["VibrationSetting"] = VibrationSetting;
    json["AllowDownload"] = AllowDownload;
    json["Autoplay"] = Autoplay;
    json["CurrentLanguage"] = CurrentLanguage;
    json["MainConfigData"] = MainConfigData.ToJson();
    json["ConfigVersion"] = ConfigVersion;
    json["scatchedImages"] = scratched;
    json["currentSpeechCategory"] = currentSpeechCategory;
    json["MainSpeechScroller"] = MainSpeechScroller;
    json["hopscapeSubActivityName"] = hopscapeSubActivityName;
    json["FavoriteVideos"] = FavoriteVideos.ToJson();
    json["FeedbackData"] = FeedbackData.ToJson();
    json["eventToRun"] = eventToRun;
    json["firstTime"] = firstTime;
    json["EventRunningDays"] = DateTimeText::Format(EventRunningDays);
    json["GetCurrentSession"] = GetCurrentSession();
    json["ShowInterestialAd"] = ShowInterestialAd();
    return json;
}
