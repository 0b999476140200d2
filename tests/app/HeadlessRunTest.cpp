/*
 * Runs the whole app in-process without a window or network and checks what it leaves behind and
 * what it returns. Each test starts from the same short set of options, changes what it needs, and
 * runs the host on a temporary data folder. The results are then read from disk: the saved state,
 * the permissions of files, the frame statistics. The return value tells whether the run met its
 * bounds.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "AppHost.h"
#include "TempDir.h"
#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/data/JsonText.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/utilities/Utilities.h"

namespace {

// Thirty frames are enough for files to be created but not for the main menu, so tests that wait
// for a scene set their own bound.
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
    // The host is a temporary, destroyed at the end of this statement, so the app is gone before a
    // second world opens the same folder.
    ASSERT_EQ(app::AppHost(HeadlessOptions(dataDir.Path())).Run(), 0);

    engine::World world;
    // The path is set before the store is first asked for, so that the store works on the run's
    // folder.
    world.Service<engine::Application>().SetPersistentDataPath(dataDir.Path());
    world.Service<engine::PreferenceStore>();
    auto text = Utilities::LoadJsonData("LunaBell", Utilities::ESaveTypes::Unreadable);
    ASSERT_TRUE(text);
    auto json = engine::JsonText::Parse(*text);
    ASSERT_TRUE(json);
    std::vector<std::string> members;
    // Parsed a second time because the ordered type keeps the members as they stand in the file,
    // while the plain nlohmann type sorts them by name.
    auto ordered = nlohmann::ordered_json::parse(*text);
    for (const auto& item : ordered.items()) members.push_back(item.key());
    const std::vector<std::string> expected{"AudioLayerToggle",
                                            "VibrationSetting",
                                            "AllowDownload",
                                            "Autoplay",
                                            "CurrentLanguage",
                                            "MainConfigData",
                                            "ConfigVersion",
                                            "scatchedImages",
                                            "currentSpeechCategory",
                                            "MainSpeechScroller",
                                            "hopscapeSubActivityName",
                                            "FavoriteVideos",
                                            "FeedbackData",
                                            "eventToRun",
                                            "firstTime",
                                            "EventRunningDays",
                                            "GetCurrentSession",
                                            "ShowInterestialAd"};
    // Compares names and order together: a member that is renamed, added, dropped or moved fails
    // here, odd spellings included.
    EXPECT_EQ(members, expected);
    EXPECT_EQ(ordered["GetCurrentSession"], 1);
    EXPECT_EQ(ordered["firstTime"], true);
    EXPECT_EQ(ordered["FeedbackData"]["LocalAppSession"], 1);
}

// What a kill left of an atomic write goes once stale, and every folder and file the run leaves is the user's
// alone, whatever the umask lets through.
TEST(HeadlessRunTest, TheRunSweepsStaleTemporariesAndKeepsItsDataFolderPrivate) {
    namespace fs = std::filesystem;
    testsupport::TempDir dir;
    const fs::path data = dir.Path() / "data";
    const fs::path stale = data / "Save" / "LunaBell.lunabell.tmp-Ab12Cd";
    const fs::path fresh = data / "platform" / "notifications.json.tmp-Zz98Yy";
    // These folders and files exist before the run with the modes the test process gives them, so
    // the run also has to narrow what it finds, not only what it creates.
    for (const auto& file : {stale, fresh}) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << R"({"half":)";
    }
    // Five minutes back makes this one stale, while the other is only moments old; the age limit
    // lies between the two.
    fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::minutes(5));
    // With 022 new files would be readable by everyone, so private modes cannot come from the
    // umask. The old value is put back before the assertion, which could otherwise leave the test
    // early with it changed.
    const mode_t umask = ::umask(022);
    const int result = app::AppHost(HeadlessOptions(data)).Run();
    ::umask(umask);
    ASSERT_EQ(result, 0);

    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(fresh)) << "a temporary this young may be another process's write in progress";
    // Looks at the entry itself and not at what a link points to. The mask drops the file type and
    // keeps the permission bits.
    const auto mode = [](const fs::path& path) {
        struct stat info {};
        EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
        return info.st_mode & 07777;
    };
    EXPECT_EQ(mode(data), 0700u);
    // Named one by one because the walk below checks only what exists and would not notice an
    // absent file.
    for (const char* name : {"preferences.db", "platform/analytics.jsonl", "platform/crash_log.jsonl"})
        EXPECT_EQ(mode(data / name), 0600u) << name;
    for (const auto& entry : fs::recursive_directory_iterator(data))
        EXPECT_EQ(mode(entry.path()), entry.is_directory() ? 0700u : 0600u) << entry.path();
}

TEST(HeadlessRunTest, AnUntilSceneBoundEndsTheRunAsSoonAsTheSceneLoads) {
    testsupport::TempDir dataDir;
    auto options = HeadlessOptions(dataDir.Path());
    // 600 frames are ten seconds at 60 a second, ample for the first scene. Reaching the named
    // scene gives 0, and running out of frames before it gives a failure.
    options.frames = 600;
    options.untilScene = "Splash";
    EXPECT_EQ(app::AppHost(options).Run(), 0);
    options.untilScene = "MainMenu";  // one second is too short for the posters, so it is missed
    options.frames = 60;
    EXPECT_NE(app::AppHost(options).Run(), 0);
}

TEST(HeadlessRunTest, FrameStatsHoldOneLinePerFrameAndAnUnwritableFileStopsTheRun) {
    testsupport::TempDir dataDir;
    auto options = HeadlessOptions(dataDir.Path());
    options.frameStats = dataDir.Path() / "frames.tsv";
    ASSERT_EQ(app::AppHost(options).Run(), 0);
    std::ifstream in(options.frameStats);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 31u);  // the header and the 30 frames
    // Searching backwards from position 0 can match only at the start, so this is a "starts with"
    // test. Frames are numbered from 1, hence 30 on the last line.
    EXPECT_EQ(lines.front().rfind("frame\t", 0), 0u);
    EXPECT_EQ(lines.back().rfind("30\t", 0), 0u);

    // The parent folder does not exist, so the file cannot be opened.
    options.frameStats = dataDir.Path() / "missing" / "frames.tsv";
    EXPECT_EQ(app::AppHost(options).Run(), 1);
}

}  // namespace
