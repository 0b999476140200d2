#include <gtest/gtest.h>

#include "AppHost.h"
#include "TempDir.h"
#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/data/JsonText.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/utilities/Utilities.h"

namespace {

app::RunOptions HeadlessOptions(const std::filesystem::path& dataDir) {
    app::RunOptions options;
    options.packageId = "com.brelmor.merrowin";
    options.dataDir = dataDir;
    options.contentBase = "file:///nonexistent";
    options.headless = true;
    options.offline = true;
    options.frames = 30;
    return options;
}

TEST(HeadlessRunTest, AnEmptyDataFolderEndsWithAStateFileThatPassesItsCheck) {
    testsupport::TempDir dataDir;
    ASSERT_EQ(app::AppHost(HeadlessOptions(dataDir.Path())).Run(), 0);

    engine::World world;
    world.Service<engine::Application>().SetPersistentDataPath(dataDir.Path());
    world.Service<engine::PreferenceStore>();
    auto text = Utilities::LoadJsonData("LunaBell", Utilities::ESaveTypes::Unreadable);
    ASSERT_TRUE(text);
    auto json = engine::JsonText::Parse(*text);
    ASSERT_TRUE(json);
    std::vector<std::string> members;
    auto ordered = nlohmann::ordered_json::parse(*text);
    for (const auto& item : ordered.items()) members.push_back(item.key());
    const std::vector<std::string> expected{
        "AudioLayerToggle", "VibrationSetting", "AllowDownload", "Autoplay", "CurrentLanguage", "MainConfigData",
        "ConfigVersion", "scatchedImages", "currentSpeechCategory", "MainSpeechScroller", "hopscapeSubActivityName",
        "FavoriteVideos", "FeedbackData", "eventToRun", "firstTime", "EventRunningDays", "GetCurrentSession",
        "ShowInterestialAd"};
    EXPECT_EQ(members, expected);
    EXPECT_EQ(ordered["GetCurrentSession"], 1);
    EXPECT_EQ(ordered["firstTime"], true);
    EXPECT_EQ(ordered["FeedbackData"]["LocalAppSession"], 1);
}

TEST(HeadlessRunTest, AnUntilSceneBoundEndsTheRunAsSoonAsTheSceneLoads) {
    testsupport::TempDir dataDir;
    auto options = HeadlessOptions(dataDir.Path());
    options.frames = 600;
    options.untilScene = "Splash";
    EXPECT_EQ(app::AppHost(options).Run(), 0);
    options.untilScene = "MainMenu";  // one second is too short for the posters, so it is missed
    options.frames = 60;
    EXPECT_NE(app::AppHost(options).Run(), 0);
}

}  // namespace
