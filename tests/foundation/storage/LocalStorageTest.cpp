/*
 * Tests LocalStorage's counters, dates, flags and video folders by calling its static functions
 * and then reading the preference entries or files they leave. Time is simulated: each test begins
 * at kStart and jumps by setting the clock again, so day limits can be tested to the second.
 * Several functions store a starting time on their first call and measure from it later, which
 * makes the order of the calls part of each test.
 */
#include "foundation/storage/LocalStorage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "FoundationTest.h"
#include "LogCapture.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/constants/GlobalConstant.h"
#include "foundation/utilities/DateUtils.h"

namespace {

using namespace std::chrono;
using engine::PlayerPrefs;

// Starts each test at 08:00 UTC on 1 March 2026 with app logging on, since several tests recognise
// an outcome by its message.
class LocalStorageTest : public testsupport::FoundationTest {
protected:
    LocalStorageTest() {
        engine::Log::SetAppLogEnabled(true);
        SetNow(kStart);
    }
    // The logging switch is static and outlives the fixture, so it is turned off again for the
    // tests that follow in this process.
    ~LocalStorageTest() override { engine::Log::SetAppLogEnabled(false); }
    // Sets the clock to an absolute instant. Calls do not add up, so a test gives each time as a
    // distance from kStart.
    void SetNow(sys_seconds utc) { world.GetClock().SetSimulatedStart(utc); }
    static constexpr sys_seconds kStart = sys_days{year{2026} / 3 / 1} + hours{8};

    testsupport::LogCapture log;
};

TEST_F(LocalStorageTest, CountersAddAndSetAndAnEmptyKeyOnlyLogs) {
    LocalStorage::IncreaseCounter("Stars", 3);
    LocalStorage::IncreaseCounter("Stars", 2);
    EXPECT_EQ(PlayerPrefs::GetInt("Stars"), 5);
    EXPECT_TRUE(log.Contains("Saving Local Data : Stars : 5"));
    LocalStorage::SetCounter("Stars", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Stars"), 1);
    // Neither call may create an entry under the empty key; the message is the only trace they
    // leave.
    LocalStorage::IncreaseCounter("", 1);
    LocalStorage::SetCounter("", 1);
    EXPECT_FALSE(PlayerPrefs::HasKey(""));
    EXPECT_TRUE(log.Contains("Local Data Save error"));
}

TEST_F(LocalStorageTest, DaysSinceInstalledCountWholeDaysFromTheFirstSession) {
    LocalStorage::UpdateSessionCount();
    LocalStorage::UpdateDaysSinceInstalled();
    EXPECT_EQ(LocalStorage::GetDaysSinceInstalled(), 0);
    // A second session must not move the install date, or the day counts below would start from
    // the wrong point.
    LocalStorage::UpdateSessionCount();
    struct Case {
        seconds later;
        int days;
    };
    // Days are cut to whole ones: 86399 s are still day 0, 86400 s are day 1, and 9 days with 23
    // hours, or 239 hours, stay at 9.
    for (const auto& c : {Case{seconds{86399}, 0}, Case{seconds{86400}, 1}, Case{hours{24 * 9 + 23}, 9}}) {
        SetNow(kStart + c.later);
        LocalStorage::UpdateDaysSinceInstalled();
        EXPECT_EQ(LocalStorage::GetDaysSinceInstalled(), c.days) << c.later.count();
    }
}

TEST_F(LocalStorageTest, WithoutAnInstallDateLaterSessionsStoreOne) {
    PlayerPrefs::SetInt(GlobalConstant::SESSIONCOUNTER, 4);
    // Sessions have been counted but no install date exists, so this call stores the present time
    // as one and the count starts at 0. After 49 hours, two full days have passed since then.
    LocalStorage::UpdateDaysSinceInstalled();
    EXPECT_EQ(LocalStorage::GetDaysSinceInstalled(), 0);
    SetNow(kStart + hours{49});
    LocalStorage::UpdateDaysSinceInstalled();
    EXPECT_EQ(LocalStorage::GetDaysSinceInstalled(), 2);
}

TEST_F(LocalStorageTest, TheRateUsOfferWaitsForItsSessionCountUntilRated) {
    struct Case {
        int sessions;
        bool applicable;
    };
    for (const auto& c : {Case{4, false}, Case{5, true}, Case{6, true}}) {
        PlayerPrefs::SetInt(GlobalConstant::SESSIONCOUNTER, c.sessions);
        EXPECT_EQ(LocalStorage::IsRateUsApplicable(), c.applicable) << c.sessions;  // 5 when nothing is stored
    }
    // The next offer is set relative to the present session: the loop ended at session 6, and 6 +
    // 3 gives 9.
    LocalStorage::SetNextRateUsCount(3);
    EXPECT_EQ(PlayerPrefs::GetInt(GlobalConstant::RATEUSCOUNTER), 9);
    EXPECT_FALSE(LocalStorage::IsRateUsApplicable());
    EXPECT_TRUE(log.Contains("session count : 6 next session count : 9"));
    // Session 9 reaches the stored count, so the offer would be due. That leaves the rated flag as
    // the sole reason for the refusal below.
    PlayerPrefs::SetInt(GlobalConstant::SESSIONCOUNTER, 9);
    LocalStorage::SetIsAppRated(true);
    EXPECT_TRUE(LocalStorage::HasEverRated());
    EXPECT_FALSE(LocalStorage::IsRateUsApplicable());
    EXPECT_TRUE(log.Contains("App already rated"));
}

TEST_F(LocalStorageTest, TheServerIsUpdatedFirstThenOnlyAfterMoreThanADay) {
    EXPECT_TRUE(LocalStorage::ShouldUpdateToServer());  // not set: stores now
    EXPECT_TRUE(log.Contains("not set"));
    struct Case {
        seconds later;
        bool update;
    };
    // Exactly one day is not enough; the limit is passed at 86401 s. The refused calls must leave
    // the stored time alone: had the call at 1 s renewed it, the last case would measure just
    // 86400 s and be refused.
    for (const auto& c : {Case{seconds{1}, false}, Case{seconds{86400}, false}, Case{seconds{86401}, true}}) {
        SetNow(kStart + c.later);
        EXPECT_EQ(LocalStorage::ShouldUpdateToServer(), c.update) << c.later.count();
    }
    LocalStorage::UpdateLastServerUpdatedTime();
    EXPECT_EQ(DateUtils::DifferenceInTimeFromNow_SEC(GlobalConstant::LASTSERVERUPDATEDTIMESTAMP), 0);
}

TEST_F(LocalStorageTest, BoolsAndTheMovedFlagAreIntegerEntries) {
    LocalStorage::SetBool("Music", true);
    EXPECT_EQ(PlayerPrefs::GetInt("Music"), 1);
    EXPECT_TRUE(LocalStorage::GetBool("Music"));
    // GetBool accepts 1 alone as true, so another nonzero number reads as false.
    PlayerPrefs::SetInt("Music", 2);
    EXPECT_FALSE(LocalStorage::GetBool("Music"));
    EXPECT_FALSE(LocalStorage::IsFileMoved());
    LocalStorage::SetFileMoved(true);
    EXPECT_FALSE(LocalStorage::IsFileMoved());
    PlayerPrefs::SetInt(GlobalConstant::AdinCube_ID(), 3);
    EXPECT_TRUE(LocalStorage::IsFileMoved());
}

TEST_F(LocalStorageTest, VideosMoveUpOutOfTheirOwnFoldersUnlessOneIsThere) {
    namespace fs = std::filesystem;
    const fs::path folder = dataDir.Path() / LocalStorage::kPlayLocalFolder;
    // One folder for each outcome: farm holds a video that can move up, kite holds one whose place
    // is taken, and empty has nothing to move.
    for (const char* name : {"farm", "kite", "empty"}) fs::create_directories(folder / name);
    std::ofstream(folder / "farm" / "farm.mp4") << "new";
    std::ofstream(folder / "kite" / "kite.mp4") << "new";
    std::ofstream(folder / "kite.mp4") << "old";
    LocalStorage::MoveToNewLocation();
    EXPECT_TRUE(fs::exists(folder / "farm.mp4"));
    EXPECT_FALSE(fs::exists(folder / "farm" / "farm.mp4"));
    // The content tells the two kite videos apart: "old" shows that the file already in place was
    // not overwritten.
    std::ifstream kept(folder / "kite.mp4");
    std::string text;
    kept >> text;
    EXPECT_EQ(text, "old");
    EXPECT_TRUE(fs::exists(folder / "kite" / "kite.mp4"));
    EXPECT_FALSE(fs::exists(folder / "empty.mp4"));

    // The folder still holds files and subfolders here, so this shows that deletion takes the
    // contents along.
    LocalStorage::DeleteFolder(folder.string());
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(log.Contains("Deleting folder: "));
    LocalStorage::DeleteFolder(folder.string());
    EXPECT_TRUE(log.Contains("Folder Not Found: " + folder.string()));
}

}  // namespace
