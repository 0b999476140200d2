/*
 * Pins down LocalSaveData as it is stored and as it behaves: the exact JSON of a new record, what
 * reading does with missing, odd or oversized members, and the answers about events, sessions and
 * ads. Reading starts from a new record and overwrites just the members it can use, so a bad value
 * costs that member and not the record. The session counters appear in the JSON but are held in
 * the preference store, so reading ignores them.
 */
#include <gtest/gtest.h>

#include "FoundationTest.h"
#include "LogCapture.h"
#include "engine/data/JsonRecord.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/startup/TheAllMotherOfInit.h"
#include "foundation/state/LocalSaveData.h"
#include "services/NewRemoteServices.h"

namespace {

using Layer = AudioController::EAudioLayer;

class LocalSaveDataTest : public testsupport::FoundationTest {};

TEST_F(LocalSaveDataTest, NewRecordWritesItsMembersInOrder) {
    // The text is compared as a whole, so a renamed, moved or added member fails here. The last
    // two members are counters fetched from the preference store, both 0 as nothing has been
    // counted yet.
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
    // The store says 4 and the JSON below says 99. The record must answer 4, since the number in
    // the file is only a copy.
    engine::PlayerPrefs::SetInt("SessionCount", 4);
    auto record = engine::JsonRecord::Load<LocalSaveData>(
        R"({"AudioLayerToggle":{"Sound":false},"CurrentLanguage":"Deutsch","scatchedImages":{"3_scratched":3},)"
        R"("FavoriteVideos":{"FavVideoList":["u1","u2"]},"EventRunningDays":"2026-03-20T10:15:00.1234567+01:00",)"
        R"("GetCurrentSession":99})");
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->Autoplay);
    EXPECT_EQ(record->CurrentLanguage, "Deutsch");
    // The stored map names Sound alone. Its entry is changed in place and Music keeps the new
    // record's true, so maps are merged and not replaced.
    EXPECT_EQ(*record->AudioLayerToggle.Find(Layer::Sound), false);
    EXPECT_EQ(*record->AudioLayerToggle.Find(Layer::Music), true);
    EXPECT_EQ(*record->scatchedImages.Find("3_scratched"), 3);
    EXPECT_EQ(record->FavoriteVideos.FavVideoList, (std::vector<std::string>{"u1", "u2"}));
    // The fraction .1234567 is lost in writing, as Format puts out whole seconds, but the offset
    // +01:00 is kept.
    EXPECT_EQ(DateTimeText::Format(record->EventRunningDays), "2026-03-20T10:15:00+01:00");
    EXPECT_EQ(record->GetCurrentSession(), 4);
}

// The clock counts nanoseconds in 64 bits: a date it cannot hold keeps the record's zero date, with a line.
TEST_F(LocalSaveDataTest, AnEventDateBeyondTheClocksRangeKeepsTheZeroDate) {
    for (const char* date :
         {"1000-03-01T00:00:00", "0001-03-01T00:00:00", "4054-01-01T00:00:00+01:00", "2262-04-12T00:00:00Z"}) {
        SCOPED_TRACE(date);
        testsupport::LogCapture log;
        auto record = engine::JsonRecord::Load<LocalSaveData>(std::string(R"({"EventRunningDays":")") + date + "\"}");
        ASSERT_TRUE(record);
        EXPECT_FALSE(record->EventRunningDays.utc);
        // A date without an instant is written as the zero date, so saving this record again
        // stores the same text as a record whose event was never set.
        EXPECT_EQ(DateTimeText::Format(record->EventRunningDays), DateTimeText::kZeroDate);
        EXPECT_TRUE(log.Contains("beyond the years the clock holds"));
    }
    // The edges of the range still read.
    EXPECT_TRUE(DateTimeText::Parse("1678-01-01T00:00:00Z")->utc);
    EXPECT_TRUE(DateTimeText::Parse("2262-04-11T00:00:00Z")->utc);
}

// "+99:99" would be written back as "+100:39", which no longer reads: the date would go at the next load.
TEST_F(LocalSaveDataTest, AnOffsetOfMoreThan59MinutesIsNoDate) {
    EXPECT_FALSE(DateTimeText::Parse("2031-02-28T23:59:59+99:99"));
    EXPECT_FALSE(DateTimeText::Parse("2031-02-28T23:59:59-05:60"));
    // The largest offset that two hour digits and a minute below 60 can write, so it must come
    // back unchanged.
    const auto date = DateTimeText::Parse("2031-02-28T23:59:59+99:59");
    ASSERT_TRUE(date);
    EXPECT_EQ(DateTimeText::Format(*date), "2031-02-28T23:59:59+99:59");
}

TEST_F(LocalSaveDataTest, NumbersBeyondTheMembersRangesKeepTheirValuesSoTheRecordReadsBackAsSaved) {
    testsupport::LogCapture log;
    // A float ends near 3.4e38, so 1e39 and -1e300 do not fit, and 1e300 does not fit an int,
    // where the conversion would be undefined. All three members stay at a new record's values: 0,
    // 15 and 0.
    auto record = engine::JsonRecord::Load<LocalSaveData>(
        R"({"ConfigVersion":1e39,"eventToRun":-1e300,"FeedbackData":{"LocalAppSession":1e300}})");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->ConfigVersion, 0.0f);
    EXPECT_EQ(record->eventToRun, 15.0f);
    EXPECT_EQ(record->FeedbackData.GetCurrentAppSession(), 0);
    const std::string saved = record->ToJson().dump();
    // JSON has no way to write infinity, so a number that had overflowed on reading could not
    // survive this second load and dump.
    EXPECT_EQ(engine::JsonRecord::Load<LocalSaveData>(saved)->ToJson().dump(), saved);
    EXPECT_TRUE(log.Contains("ConfigVersion") && log.Contains("eventToRun") && log.Contains("LocalAppSession"));
}

TEST_F(LocalSaveDataTest, EventRunsUntilTheLastWholeSecond) {
    LocalSaveData record;
    EXPECT_FALSE(record.IsEventRunning());  // never set
    const auto now = world.GetClock().UtcNow();
    // The remaining time is cut to whole seconds and has to be above zero: 500 ms count as 0 and
    // the event is over, while 1500 ms count as 1 and it still runs.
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
    // Two sessions and one activity were counted, so the answer 1 shows that the activity has a
    // counter of its own.
    EXPECT_EQ(record.ShowInterestialAd(), 1);
}

TEST_F(LocalSaveDataTest, AdsAreAllowedByEdition) {
    struct Case {
        const char* package;
        bool removeNoAds;
        bool expected;
    };
    // The first package gets ads even with the removal flag on, the second follows the flag, and
    // an unknown package gets none even with the flag off.
    for (const auto& c : {Case{"com.brelmor.merrowin", true, true}, Case{"com.lunabell.pebblix", false, true},
                          Case{"com.lunabell.pebblix", true, false}, Case{"org.example.other", false, false}}) {
        // Package name and flag are static, so they are set before the record is asked. Each case
        // asks a new record, because a record may remember an earlier answer.
        TheAllMotherOfInit::PackageName = c.package;
        NewRemoteServices::REMOVE_NOADS = c.removeNoAds;
        EXPECT_EQ(LocalSaveData().IsAdAllowed(), c.expected) << c.package;
    }
    // Mossy Pip keeps its last answer while ads are switched off remotely.
    TheAllMotherOfInit::PackageName = "com.lunabell.pebblix";
    NewRemoteServices::REMOVE_NOADS = false;
    // One record is asked twice here. With the flag on, a new record of this package answers
    // false, as the third case above shows, but this one has already answered true and stays with
    // it.
    LocalSaveData record;
    EXPECT_TRUE(record.IsAdAllowed());
    NewRemoteServices::REMOVE_NOADS = true;
    EXPECT_TRUE(record.IsAdAllowed());
}

}  // namespace
