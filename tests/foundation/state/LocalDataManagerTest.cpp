/*
 * Runs LocalDataManager through whole launches against a temporary data folder: first start, save,
 * failed save, kill, damaged file and pause. The state lives in two places that must agree, the
 * state file and the "LunaBellMD5" preference entry, and many tests disturb one of them and then
 * look at what gets loaded. The manager is a singleton made by the first Instance() call, so files
 * have to be prepared before that call. A world's shutdown resets it, which is how one test can
 * play several launches in a row.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "FoundationTest.h"
#include "LogCapture.h"
#include "PreferenceDatabaseLock.h"
#include "TempDir.h"
#include "engine/app/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/utilities/Utilities.h"
#include "foundation/state/LocalDataManager.h"

namespace {

class LocalDataManagerTest : public testsupport::FoundationTest {
public:
    // The tests recognise what the manager did by app log messages such as "Created New Save
    // Data", so app logging is switched on before the test body can make a manager.
    LocalDataManagerTest() { engine::Log::SetAppLogEnabled(true); }
    // The quit resets the manager's singleton, so the next test in this process makes its own.
    ~LocalDataManagerTest() override { world.Shutdown(); }
    // The file that Utilities::SaveJson writes for the name "LunaBell", which lets tests damage,
    // remove or restore it behind the manager's back.
    std::filesystem::path StateFile() const { return Utilities::SavePath() / "LunaBell.lunabell"; }

    // The record the next launch starts with when the app is killed now: the data folder as the disk
    // holds it, opened by a fresh world with its own store and manager. Ends this test's world.
    LocalSaveData NextLaunchRecord() {
        // The copy must come before the shutdown, or a save made while quitting would slip into
        // the state that a killed app leaves behind. The temporary folder already exists, so the
        // copy merges into it.
        testsupport::TempDir disk;
        std::filesystem::copy(
            dataDir.Path(), disk.Path(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        world.Shutdown();  // the singleton starts afresh; what the shutdown saves stays in the old folder
        log.Clear();
        // The new world gets the copied folder as its data path before Instance() is called,
        // because the manager loads its record when it is made.
        engine::World next;
        next.Service<engine::Application>().SetPersistentDataPath(disk.Path());
        // The record is taken by value while its manager still exists, since the shutdown on the
        // next line resets the singleton.
        LocalSaveData record = LocalDataManager::Instance()->SaveData();
        next.Shutdown();
        return record;
    }

    // NextLaunchRecord clears this log before the second launch, so checks made after that call
    // speak of the next launch only.
    testsupport::LogCapture log;
};

TEST_F(LocalDataManagerTest, FirstLaunchMakesANewRecordAndSetsTheEventEndOnTheFirstFrame) {
    LocalDataManager* manager = LocalDataManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(log.Contains("Created New Save Data"));
    // This is a reference into the manager's own record, so the changes made by the first frame
    // show up in it after Step().
    auto& record = manager->SaveData();
    EXPECT_EQ(record.CurrentLanguage, "English");
    EXPECT_FALSE(record.firstTime);
    Step();
    EXPECT_TRUE(record.firstTime);
    ASSERT_TRUE(record.EventRunningDays.utc);
    // The end date is the frame's time plus the default of 15 days, or 360 hours. Rounding to
    // hours absorbs the little time that passes between setting the date and this comparison.
    EXPECT_EQ(std::chrono::round<std::chrono::hours>(*record.EventRunningDays.utc - world.GetClock().UtcNow()),
              std::chrono::hours(15 * 24));
    EXPECT_EQ(record.FeedbackData.LocalAppSession, 1);
}

// A stored day count the clock cannot reach ends the event on the clock's first or last date, and the next
// launch reads that date back.
TEST_F(LocalDataManagerTest, AHugeStoredEventSpanIsClampedToTheClocksDatesWithOneLogLine) {
    struct Case {
        const char* eventToRun;
        std::chrono::sys_seconds end;
        bool running;
    };
    // The first three spans fit a float but exceed the clock by far. The last is an ordinary
    // number that still goes too far: 150000 days are about 411 years, which leads from the 2020s
    // back to before 1677.
    const Case cases[] = {{"1e30", DateTimeText::kLatest, true},
                          {"3.4e38", DateTimeText::kLatest, true},
                          {"-1e30", DateTimeText::kEarliest, false},
                          {"-150000", DateTimeText::kEarliest, false}};
    // This world's manager quits first: the quit resets the singleton (whatever an earlier test in this
    // process left), so each start below makes a manager of its own.
    LocalDataManager::Instance();
    world.Shutdown();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eventToRun);
        testsupport::TempDir folder;
        engine::World run;
        // The path is set before the preference store is asked for and before SaveJson writes, so
        // each case works in a folder of its own.
        run.Service<engine::Application>().SetPersistentDataPath(folder.Path());
        run.Service<engine::PreferenceStore>();
        ASSERT_TRUE(Utilities::SaveJson(std::string(R"({"firstTime": false, "eventToRun": )") + c.eventToRun + "}",
                                        "LunaBell", Utilities::ESaveTypes::Unreadable));
        auto* manager = LocalDataManager::Instance();
        ASSERT_NE(manager, nullptr);
        // Loading is over at this point, so the single line counted below must come from the first
        // frame, where the end date is worked out.
        log.Clear();
        run.Step();
        const auto& record = manager->SaveData();
        ASSERT_TRUE(record.EventRunningDays.utc);
        // Only whole seconds are compared. Floor rounds down before 1970 as well, where a plain
        // cast toward zero would move the instant to a later second.
        EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(*record.EventRunningDays.utc), c.end);
        EXPECT_EQ(record.IsEventRunning(), c.running);
        EXPECT_EQ(log.Lines().size(), 1u) << testing::PrintToString(log.Lines());
        EXPECT_TRUE(log.Contains("eventToRun"));
        // Saving and loading again sends the clamped date through its text form, which proves that
        // the limit itself is still a readable date.
        ASSERT_TRUE(manager->Save());
        const auto next = manager->Load();
        ASSERT_TRUE(next);
        ASSERT_TRUE(next->EventRunningDays.utc) << "the clamped date reads back";
        EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(*next->EventRunningDays.utc), c.end);
        run.Shutdown();
    }
}

TEST_F(LocalDataManagerTest, SavedRecordIsLoadedByTheNextManager) {
    auto* manager = LocalDataManager::Instance();
    manager->SaveData().CurrentLanguage = "Deutsch";
    ASSERT_TRUE(manager->Save());
    EXPECT_TRUE(log.Contains("Save Successful"));
    EXPECT_EQ(NextLaunchRecord().CurrentLanguage, "Deutsch");
    EXPECT_FALSE(log.Contains("Created New Save Data"));
}

TEST_F(LocalDataManagerTest, AFailedFlushIsReportedAndTheNextLaunchKeepsTheFormerRecord) {
    auto* manager = LocalDataManager::Instance();
    manager->SaveData().CurrentLanguage = "Deutsch";
    ASSERT_TRUE(manager->Save());
    // The entry is remembered from the good save, because a failed save must leave it as it was
    // for the file that stays on disk.
    const auto entry = engine::PlayerPrefs::GetString("LunaBellMD5");
    manager->SaveData().CurrentLanguage = "Cymraeg";
    log.Clear();
    {
        // The lock covers this one save. It is gone at the end of the block, before the entry is
        // read and the folder is copied for the next launch.
        testsupport::PreferenceDatabaseLock lock(dataDir.Path());
        ASSERT_TRUE(lock.Locked());
        EXPECT_FALSE(manager->Save());
    }
    EXPECT_FALSE(log.Contains("Save Successful"));
    EXPECT_EQ(engine::PlayerPrefs::GetString("LunaBellMD5"), entry);
    EXPECT_EQ(NextLaunchRecord().CurrentLanguage, "Deutsch");
    EXPECT_FALSE(log.Contains("Created New Save Data"));
}

TEST_F(LocalDataManagerTest, AKillBetweenTheFlushAndTheRenameKeepsTheFormerRecord) {
    auto* manager = LocalDataManager::Instance();
    manager->SaveData().CurrentLanguage = "Deutsch";
    ASSERT_TRUE(manager->Save());
    std::ifstream in(StateFile(), std::ios::binary);
    // These are the bytes of the first save. Putting them back after the second save gives an old
    // file beside newer preferences, which is the disk's state when the app dies after the flush
    // but before the rename. The next launch must still accept that old file.
    const std::string formerFile{std::istreambuf_iterator<char>(in), {}};
    // The stream is closed before the next save, because some platforms refuse to replace a file
    // that is open.
    in.close();
    manager->SaveData().CurrentLanguage = "Cymraeg";
    ASSERT_TRUE(manager->Save());
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before NextLaunchRecord copies the folder.
    std::ofstream(StateFile(), std::ios::binary | std::ios::trunc) << formerFile;  // the rename never happened
    EXPECT_EQ(NextLaunchRecord().CurrentLanguage, "Deutsch");
    EXPECT_FALSE(log.Contains("Created New Save Data"));
}

TEST_F(LocalDataManagerTest, DamagedOrForeignStateFileIsReplacedByANewRecord) {
    std::filesystem::create_directories(Utilities::SavePath());
    std::ofstream(StateFile()) << "not a state file";
    // An entry is stored too, so that the file is turned down for its content and not merely
    // because no entry exists.
    engine::PlayerPrefs::SetString("LunaBellMD5", "123");
    auto* manager = LocalDataManager::Instance();
    EXPECT_TRUE(log.Contains("Created New Save Data"));
    EXPECT_EQ(manager->SaveData().CurrentLanguage, "English");
}

TEST_F(LocalDataManagerTest, ATruncatedStateFileIsReplacedByANewRecordThatSavesCleanly) {
    ASSERT_TRUE(
        Utilities::SaveJson(R"({"CurrentLanguage": "Deutsch"})", "LunaBell", Utilities::ESaveTypes::Unreadable));
    const auto size = std::filesystem::file_size(StateFile());
    // Three missing bytes leave an entry that was made for the whole file. The later Save and Load
    // show that the replacement record gets a file and an entry that fit each other.
    std::filesystem::resize_file(StateFile(), size - 3);  // the integrity entry stays
    auto* manager = LocalDataManager::Instance();
    EXPECT_TRUE(log.Contains("Created New Save Data"));
    EXPECT_EQ(manager->SaveData().CurrentLanguage, "English");
    ASSERT_TRUE(manager->Save());
    auto loaded = manager->Load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->CurrentLanguage, "English");
}

TEST_F(LocalDataManagerTest, PausingSavesResumingDoesNot) {
    LocalDataManager::Instance()->SaveData().Autoplay = false;
    world.SetPaused(true);
    ASSERT_TRUE(std::filesystem::exists(StateFile()));
    // The file written by the pause is removed, so any save on resuming would be seen as a new
    // file.
    std::filesystem::remove(StateFile());
    world.SetPaused(false);
    EXPECT_FALSE(std::filesystem::exists(StateFile()));
}

TEST_F(LocalDataManagerTest, AFailedWriteIsReportedAndKeepsTheIntegrityEntry) {
    auto* manager = LocalDataManager::Instance();
    ASSERT_TRUE(manager->Save());
    const auto entry = engine::PlayerPrefs::GetString("LunaBellMD5");
    // A folder where the file should be makes the write fail.
    std::filesystem::remove(StateFile());
    // The state file's path becomes a folder with something in it, which a write cannot open and a
    // rename cannot replace. An empty folder could be replaced on some platforms.
    std::filesystem::create_directories(StateFile() / "blocker");
    manager->SaveData().CurrentLanguage = "Deutsch";
    log.Clear();
    EXPECT_FALSE(manager->Save());
    EXPECT_FALSE(log.Contains("Save Successful"));
    EXPECT_EQ(engine::PlayerPrefs::GetString("LunaBellMD5"), entry);
}

}  // namespace
