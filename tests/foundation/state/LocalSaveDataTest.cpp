#include <gtest/gtest.h>

#include "FoundationTest.h"
#include "engine/data/JsonRecord.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/startup/TheAllMotherOfInit.h"
#include "foundation/state/LocalSaveData.h"
#include "services/NewRemoteServices.h"

namespace {

using Layer = AudioController::EAudioLayer;

class LocalSaveDataTest : public testsupport::FoundationTest {};

TEST_F(LocalSaveDataTest, NewRecordWritesItsMembersInOrder) {
    const std::string expected =
        R"({"AudioLayerToggle":{"Music":true,"Sound":true},"VibrationSetting":true,"AllowDownload":true,)"
        R"("Autoplay":true,"CurrentLanguage":"English","MainConfigData":{"LocalizationUrl":"LocalizationUrl",)"
        R"("VideoDataUrl":"VideoDataUrl","StoryDataurl":"StoryDataurl","PianoDataUrl":"PianoMusicData",)"
        R"("OtherAppUrl":"OtherAppsUrl","SpeechRecognition":"SpeechRecognition"},"ConfigVersion":0.0,)"
        R"("scatchedImages":{},"currentSpeechCategory":"Alphabets","MainSpeechScroller":"Alphabets",)"
        R"("hopscapeSubActivityName":"","FavoriteVideos":{"FavVideoList":[]},)"
        R"("FeedbackData":{"RatingDone":false,"LocalAppSession":0},"eventToRun":15.0,"firstTime":false,)"
        R"("EventRunningDays":"0001-01-01T00:00:00","GetCurrentSession":0,"ShowInterestialAd":0})";
    EXPECT_EQ(LocalSaveData().ToJson().dump(), expected);
}

TEST_F(LocalSaveDataTest, ReadingKeepsNewRecordValuesForMissingMembersAndIgnoresTheCounters) {
    engine::PlayerPrefs::SetInt("SessionCount", 4);
    auto record = engine::JsonRecord::Load<LocalSaveData>(
        R"({"AudioLayerToggle":{"Sound":false},"CurrentLanguage":"Deutsch","scatchedImages":{"3_scratched":3},)"
        R"("FavoriteVideos":{"FavVideoList":["u1","u2"]},"EventRunningDays":"2026-03-20T10:15:00.1234567+01:00",)"
        R"("GetCurrentSession":99})");
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->Autoplay);
    EXPECT_EQ(record->CurrentLanguage, "Deutsch");
    EXPECT_EQ(*record->AudioLayerToggle.Find(Layer::Sound), false);
    EXPECT_EQ(*record->AudioLayerToggle.Find(Layer::Music), true);
    EXPECT_EQ(*record->scatchedImages.Find("3_scratched"), 3);
    EXPECT_EQ(record->FavoriteVideos.FavVideoList, (std::vector<std::string>{"u1", "u2"}));
    EXPECT_EQ(DateTimeText::Format(record->EventRunningDays), "2026-03-20T10:15:00+01:00");
    EXPECT_EQ(record->GetCurrentSession(), 4);
}

TEST_F(LocalSaveDataTest, EventRunsUntilTheLastWholeSecond) {
    LocalSaveData record;
    EXPECT_FALSE(record.IsEventRunning());  // never set
    const auto now = world.GetClock().UtcNow();
    record.EventRunningDays = {now + std::chrono::milliseconds(500), std::chrono::seconds(0)};
    EXPECT_FALSE(record.IsEventRunning());
    record.EventRunningDays = {now + std::chrono::milliseconds(1500), std::chrono::seconds(0)};
    EXPECT_TRUE(record.IsEventRunning());
}

TEST_F(LocalSaveDataTest, CountersLiveInThePreferenceStore) {
    LocalSaveData record;
    record.IncrementCurrentSession();
    record.IncrementCurrentSession();
    record.IncrementCurrentActivitySession();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SessionCount"), 2);
    EXPECT_EQ(record.ShowInterestialAd(), 1);
}

TEST_F(LocalSaveDataTest, AdsAreAllowedByEdition) {
    struct Case {
        const char* package;
        bool removeNoAds;
        bool expected;
    };
    for (const auto& c : {Case{"com.brelmor.merrowin", true, true}, Case{"com.lunabell.pebblix", false, true},
                          Case{"com.lunabell.pebblix", true, false}, Case{"org.example.other", false, false}}) {
        TheAllMotherOfInit::PackageName = c.package;
        NewRemoteServices::REMOVE_NOADS = c.removeNoAds;
        EXPECT_EQ(LocalSaveData().IsAdAllowed(), c.expected) << c.package;
    }
    // Mossy Pip keeps its last answer while ads are switched off remotely.
    TheAllMotherOfInit::PackageName = "com.lunabell.pebblix";
    NewRemoteServices::REMOVE_NOADS = false;
    LocalSaveData record;
    EXPECT_TRUE(record.IsAdAllowed());
    NewRemoteServices::REMOVE_NOADS = true;
    EXPECT_TRUE(record.IsAdAllowed());
}

}  // namespace
