#include <gtest/gtest.h>

#include "foundation/catalogues/ActivityCollection.h"
#include "foundation/catalogues/EConfigFileName.h"
#include "foundation/catalogues/JoinPuzzleCollection.h"
#include "foundation/catalogues/LocalizationData.h"
#include "foundation/catalogues/OtherAppCollection.h"
#include "foundation/catalogues/PianoMusicCollection.h"
#include "foundation/catalogues/SpeechRecognition.h"
#include "foundation/catalogues/StoryCollection.h"
#include "foundation/catalogues/VideoCollection.h"

namespace {

using namespace GameData;

TEST(CatalogueRecordsTest, NewRecordsHoldTheirDefaults) {
    const VideoGroup group;
    EXPECT_EQ(group.GroupName, "$Group$");
    EXPECT_EQ(group.GroupThumbnail, "");
    EXPECT_FALSE(group.GroupIcon.has_value());
    const VideoData video;
    EXPECT_EQ(video.VideoName, "$Name$");
    EXPECT_FALSE(video.UploadDate.empty());
    EXPECT_TRUE(std::all_of(video.UploadDate.begin(), video.UploadDate.end(), ::isdigit));
    EXPECT_FALSE(video.isFav);
    EXPECT_EQ(OtherAppData().AppName, "other App");
    EXPECT_EQ(ActivityGroup().ActivityName, "$Group$");
    EXPECT_EQ(ActivityData().ActivityName, "$Name$");
    const JoinCharacterPuzzle puzzle;
    EXPECT_EQ(puzzle.Type, JoinElementPuzzleTypes::NumberPuzzle);
    EXPECT_EQ(puzzle.StartIndex, 0);
    EXPECT_FALSE(puzzle.AudioName.has_value());
    EXPECT_FALSE(StoryData().StoryName.has_value());
    EXPECT_TRUE(SpeechRecognition().Professions.empty());
}

TEST(CatalogueRecordsTest, WrongTypesAndMissingMembersReadAsFarAsTheyCan) {
    const auto videos = engine::JsonRecord::Load<VideoCollection>(R"({
        "Rhymes": [
            {"GroupName": 7, "GroupIcon": "https://cdn.test/i.png", "Unknown": true,
             "VideosList": [{"VideoName": "Twinkle", "isFav": "yes", "UploadDate": "1700000000"}, 3, "x"]},
            "not a group"
        ],
        "Shows": {"oops": 1}
    })");
    ASSERT_TRUE(videos);
    ASSERT_EQ(videos->Rhymes.size(), 1u);
    const auto& group = videos->Rhymes[0];
    EXPECT_EQ(group.GroupName, "$Group$") << "a number keeps the default";
    EXPECT_EQ(group.GroupIcon, "https://cdn.test/i.png");
    ASSERT_EQ(group.VideosList.size(), 1u) << "items that are not objects are skipped";
    EXPECT_EQ(group.VideosList[0].VideoName, "Twinkle");
    EXPECT_FALSE(group.VideosList[0].isFav);
    EXPECT_TRUE(videos->Shows.empty());

    EXPECT_FALSE(engine::JsonRecord::Load<VideoCollection>("[1,2]"));
    EXPECT_FALSE(engine::JsonRecord::Load<VideoCollection>("{\"Rhymes\": [")) << "damaged text";
}

TEST(CatalogueRecordsTest, GroupsKeepFileOrderButTheConstructorSortsByDateText) {
    const auto videos = engine::JsonRecord::Load<VideoCollection>(R"({"Rhymes": [{"VideosList": [
        {"VideoName": "old", "UploadDate": "1000"}, {"VideoName": "new", "UploadDate": "999"}]}]})");
    ASSERT_TRUE(videos);
    const auto& read = videos->Rhymes[0].VideosList;
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].VideoName, "old");

    const VideoGroup sorted("Favorite Videos", read, "thumb.png");
    EXPECT_EQ(sorted.VideosList[0].UploadDate, "999") << "text order, not number order";
    EXPECT_EQ(read[0].VideoName, "old") << "the given list is copied, not sorted in place";

    ActivityData a, b;
    a.UploadDate = "1700000001";
    b.UploadDate = "1700000002";
    const ActivityGroup activities("Crafts", {a, b}, "");
    EXPECT_EQ(activities.ActivitesList[0].UploadDate, "1700000002");
}

TEST(CatalogueRecordsTest, NestedMembersEnumsAndMapsRead) {
    const auto puzzles = engine::JsonRecord::Load<JoinPuzzleCollection>(R"({"Puzzles": [
        {"ImageUrl": "star.png", "StarPositions": [{"x": 1.5, "y": -2}, {"x": "bad"}], "Type": "AlphabetPuzzle",
         "StartIndex": 3, "AudioName": "star"},
        {"Type": 1}, {"Type": 9}]})");
    ASSERT_TRUE(puzzles);
    ASSERT_EQ(puzzles->Puzzles.size(), 3u);
    const auto& first = puzzles->Puzzles[0];
    ASSERT_EQ(first.StarPositions.size(), 2u);
    EXPECT_FLOAT_EQ(first.StarPositions[0].x, 1.5f);
    EXPECT_FLOAT_EQ(first.StarPositions[0].y, -2.0f);
    EXPECT_FLOAT_EQ(first.StarPositions[1].x, 0.0f);
    EXPECT_EQ(first.Type, JoinElementPuzzleTypes::AlphabetPuzzle);
    EXPECT_EQ(first.StartIndex, 3);
    EXPECT_EQ(first.AudioName, "star");
    EXPECT_EQ(puzzles->Puzzles[1].Type, JoinElementPuzzleTypes::AlphabetPuzzle) << "by number";
    EXPECT_EQ(puzzles->Puzzles[2].Type, JoinElementPuzzleTypes::NumberPuzzle) << "unknown number keeps default";

    const auto piano = engine::JsonRecord::Load<PianoMusicCollection>(
        R"({"Music": [{"Key": "CSharp", "Scale": 2, "Tab": {"0.5": 4, "1": 7, "x": 1, "2": "no", "nan": 99,
            "-nan": 98, "inf": 97, "-infinity": 96}}]})");
    ASSERT_TRUE(piano);
    const auto& tune = piano->Music.at(0);
    EXPECT_EQ(tune.Key, EMusicKey::CSharp);
    EXPECT_EQ(tune.Scale, EMusicScale::Minor);
    EXPECT_EQ(tune.Tab, (std::map<float, std::int32_t>{{0.5f, 4}, {1.0f, 7}}));

    const auto texts = engine::JsonRecord::Load<LocalizationData>(R"({"Languages": ["English", "Français"],
        "LocalizationTextBindings": {"play": ["Play", "Jouer"], "bad": 3},
        "LocalizationAudioBindings": {"play": ["https://cdn.test/en/play.mp3", 5]}})");
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->Languages.size(), 2u);
    EXPECT_EQ(texts->LocalizationTextBindings.at("play")[1], "Jouer");
    EXPECT_FALSE(texts->LocalizationTextBindings.contains("bad"));
    EXPECT_EQ(texts->LocalizationAudioBindings.at("play").size(), 1u);

    const auto stories = engine::JsonRecord::Load<StoryCollection>(
        R"({"Stories": [{"StoryName": "Moon", "PageList": [{"PageStory": "Hi", "TimeStamp": [0.5, "x", 1]}]}]})");
    ASSERT_TRUE(stories);
    EXPECT_EQ(stories->Stories[0].PageList[0].TimeStamp, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_FALSE(stories->Stories[0].ThumbnailUrl.has_value());
}

TEST(CatalogueRecordsTest, ConstructorsStoreTheirArgumentsInFieldOrder) {
    const OtherAppData app("Pip", "thumb", "play", "apple", "amazon");
    EXPECT_EQ(app.GooglePlayLink, "play");
    EXPECT_EQ(app.AppStoreLink, "apple");
    EXPECT_EQ(app.AmazonAppsLink, "amazon");
}

TEST(CatalogueRecordsTest, ConfigFileNamesDescribeTheirFieldOrResource) {
    struct Case {
        EConfigFileName name;
        std::string_view description;
    };
    constexpr Case kCases[] = {
        {EConfigFileName::LocalizationConfig, "LocalizationUrl"},
        {EConfigFileName::Stories, "StoryDataurl"},
        {EConfigFileName::JoinDots, "_BundledAssets/Joining_Dots/JoinDots"},
        {EConfigFileName::PianoMusicData, "PianoDataUrl"},
        {EConfigFileName::SpeechRecognition, "SpeechRecognition"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(EnumEntries<EConfigFileName>::ByValue(c.name)->description, c.description);
    }
    EXPECT_EQ(static_cast<int>(EConfigFileName::Shadows), 11);
    EXPECT_FALSE(EnumEntries<EConfigFileName>::ByNumber(10));
}

}  // namespace
