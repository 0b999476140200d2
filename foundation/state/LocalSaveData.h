#pragma once

#include <string>

#include "engine/data/JsonRecord.h"
#include "foundation/catalogues/GameConfigData.h"
#include "foundation/state/DateTimeText.h"
#include "foundation/state/FeedbackStatusData.h"
#include "foundation/state/InsertionOrderedMap.h"
#include "media/FavoriteVideoData.h"
#include "ui/audio/AudioController.h"

// The one persisted record of settings and progress. Its JSON lists the fields below in this order (the
// member names are the field names), then the two read-only counters GetCurrentSession and
// ShowInterestialAd. Reading starts from a new record: missing members keep its values.
class LocalSaveData {
public:
    LocalSaveData();

    InsertionOrderedMap<AudioController::EAudioLayer, bool> AudioLayerToggle;
    bool VibrationSetting = true;
    bool AllowDownload = true;
    bool Autoplay = true;
    std::string CurrentLanguage = "English";
    GameData::GameConfigData MainConfigData;
    float ConfigVersion = 0;
    InsertionOrderedMap<std::string, int> scatchedImages;
    std::string currentSpeechCategory = "Alphabets";
    std::string MainSpeechScroller = "Alphabets";
    std::string hopscapeSubActivityName;
    FavoriteVideoData FavoriteVideos;
    FeedbackStatusData FeedbackData;
    float eventToRun = 15;
    bool firstTime = false;
    DateTimeText::Value EventRunningDays;

    // The preference counters "SessionCount" and "AdCount" (0 when absent).
    int GetCurrentSession() const;
    void IncrementCurrentSession();
    int ShowInterestialAd() const;
    void IncrementCurrentActivitySession();

    bool IsAdAllowed();
    void ToggleMusicOrSoundSetting(AudioController::EAudioLayer layer, bool on) { AudioLayerToggle.Set(layer, on); }
    bool IsEventRunning() const;

    void ReadJson(const engine::JsonRecord& json);
    nlohmann::ordered_json ToJson() const;

private:
    bool IsAdAllowedResult = false;
};
