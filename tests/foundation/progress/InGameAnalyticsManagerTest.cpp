/*
 * Plays simulated time through the play-time and activity bookkeeping and inspects what reaches
 * the preferences and the summary file. Running time gathers in a timer; a pause, a shutdown or
 * the destruction of the manager adds its whole seconds to the entry of the current local day, and
 * the summary is built from the day entries and the activity lists. After a pause the file follows
 * about half a second later, so a test has to step on before reading it. The clock is set before a
 * manager is placed, because its start removes old day entries by date.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>

#include "FoundationTest.h"
#include "LogCapture.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/progress/InGameAnalyticsManager.h"
#include "platform/Platform.h"

namespace {

using namespace std::chrono;
using engine::PlayerPrefs;

// Starts each test at 10:00 local time on 5 March 2024, a date whose preceding week crosses the
// leap day.
class InGameAnalyticsManagerTest : public testsupport::FoundationTest {
public:
    InGameAnalyticsManagerTest() { SetLocalNow(sys_days{2024y / March / 5} + 10h); }

    // The clock's local time zone is UTC+2 in these tests.
    void SetLocalNow(sys_time<system_clock::duration> localWall) {
        world.GetClock().SetUtcOffset(2h);
        world.GetClock().SetSimulatedStart(localWall - 2h);
    }
    // Does not step a frame, so the manager's start is still to come; it runs within the first
    // Play or Step that follows.
    InGameAnalyticsManager* Place(const char* name = "Analytics") {
        return engine::GameObject::Create(name)->AddComponent<InGameAnalyticsManager>();
    }
    // Places the manager and lets it start.
    InGameAnalyticsManager* Started() {
        auto* manager = Place();
        Step();
        return manager;
    }
    // Turns seconds into frames at 60 per second: 90.7 becomes 5442 frames. Many tests add half a
    // second so that rounding in the frame times cannot move the whole-second result.
    void Play(double seconds) { Step(std::llround(seconds * 60)); }
    void Pause(bool paused) { world.Service<engine::Application>().SetPaused(paused); }
    std::filesystem::path SummaryFile() const { return dataDir.Path() / InGameAnalyticsManager::kFileName; }
    std::string Summary() const {
        std::ifstream in(SummaryFile());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Counts lines instead of only finding one, so that a report repeated by mistake is noticed.
    int LinesMentioning(std::string_view part) const {
        return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(),
                                              [&](const std::string& line) { return line.find(part) != line.npos; }));
    }

    testsupport::LogCapture log;
};

TEST_F(InGameAnalyticsManagerTest, DayKeysUseTheLocalDateAsDayMonthYear) {
    // 23:30 UTC on 4 March is already 5 March at UTC+2.
    world.GetClock().SetUtcOffset(2h);
    world.GetClock().SetSimulatedStart(sys_days{2024y / March / 4} + 23h + 30min);
    EXPECT_EQ(InGameAnalyticsManager::DayKey(0), "TimeSpent_05_03_2024");
    // Five days before 5 March is the leap day, and 65 days before is the last day of 2023, so
    // these keys cross a month end and a year end.
    EXPECT_EQ(InGameAnalyticsManager::DayKey(5), "TimeSpent_29_02_2024");
    EXPECT_EQ(InGameAnalyticsManager::DayKey(65), "TimeSpent_31_12_2023");
}

TEST_F(InGameAnalyticsManagerTest, PlayedAndCompletedListsKeepEachSubActivityOnceInFirstOrder) {
    struct Case {
        std::vector<int> added;
        const char* stored;  // nullptr: no entry
        int count;
    };
    // The order is that of the first adding, not numeric: 5, 3, 5, 12, 3 is stored as 5,3,12.
    const Case cases[] = {
        {{3, 3, 5}, "3,5", 2},
        {{7}, "7", 1},
        {{5, 3, 5, 12, 3}, "5,3,12", 3},
        // NONE is no sub-activity: leaving a selection page must not count as playing something.
        {{0}, nullptr, 0},
        {{0, 4, 0}, "4", 1},
    };
    auto* manager = Started();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        // One manager serves all cases, so both lists are emptied first; otherwise numbers of the
        // previous case would be counted again.
        PlayerPrefs::DeleteKey(InGameAnalyticsManager::kActivityPlayedKey);
        PlayerPrefs::DeleteKey(InGameAnalyticsManager::kActivityCompletedKey);
        for (int n : c.added) manager->AddActivityPlayed(n);
        // Goes through the enum here, while the summary test passes a plain number to the same
        // method.
        for (int n : c.added) manager->AddActivityCompleted(static_cast<SubActivities>(n));
        for (const char* key :
             {InGameAnalyticsManager::kActivityPlayedKey, InGameAnalyticsManager::kActivityCompletedKey}) {
            EXPECT_EQ(PlayerPrefs::HasKey(key), c.stored != nullptr);
            if (c.stored) {
                EXPECT_EQ(PlayerPrefs::GetEncryptedString(key), c.stored);
            }
            // Encrypted entries only: the plain read finds nothing.
            EXPECT_EQ(PlayerPrefs::GetString(key, "plain"), "plain");
        }
        EXPECT_EQ(manager->GetActivityPlayedCount(), c.count);
        EXPECT_EQ(manager->GetActivityCompletedCount(), c.count);
    }
}

TEST_F(InGameAnalyticsManagerTest, ADamagedStoredListStartsAfreshWithOneLogLineAndNothingElseIsLost) {
    // One bad element spoils the whole list: neither 3 nor 5 is kept, and the count is 0 instead
    // of 2.
    PlayerPrefs::SetEncryptedString(InGameAnalyticsManager::kActivityPlayedKey, "3,x,5");
    PlayerPrefs::SetEncryptedString(InGameAnalyticsManager::kActivityCompletedKey, "1,2");
    PlayerPrefs::SetEncryptedInt(InGameAnalyticsManager::DayKey(1), 300);
    PlayerPrefs::SetInt("SessionCount", 4);
    auto* manager = Started();

    EXPECT_EQ(manager->GetActivityPlayedCount(), 0);
    // Asked a second time so that the line count below shows the report is not repeated.
    EXPECT_EQ(manager->GetActivityPlayedCount(), 0);
    EXPECT_EQ(LinesMentioning("'ActivityPlayed' is not a list of numbers"), 1);
    manager->AddActivityPlayed(4);
    EXPECT_EQ(PlayerPrefs::GetEncryptedString(InGameAnalyticsManager::kActivityPlayedKey), "4");

    EXPECT_EQ(manager->GetActivityCompletedCount(), 2);
    EXPECT_EQ(manager->GetWeeklyActivitySecond(), 300);
    EXPECT_EQ(PlayerPrefs::GetInt("SessionCount"), 4);
}

TEST_F(InGameAnalyticsManagerTest, APauseBooksWholeSecondsAndAResumeRestartsTheTimer) {
    auto* manager = Place();
    Play(90.7);
    Pause(true);
    // 90.7 seconds are booked as 90, and the minutes are cut down as well: 90 / 60 gives 1.
    EXPECT_EQ(manager->GetDailyActivityHourInSecond(), 90);
    EXPECT_EQ(manager->GetDailyActivityHourInMinute(), 1);
    EXPECT_FALSE(manager->IsTimerRunning);

    Play(20);  // paused: not play time
    Pause(false);
    EXPECT_TRUE(manager->IsTimerRunning);
    EXPECT_EQ(manager->TimerValue, 0);
    Play(30.5);
    Pause(true);
    // 90 + 30 = 120. The fractions of both stretches are dropped; if they were carried over, 90.7
    // + 30.5 would give 121.
    EXPECT_EQ(manager->GetDailyActivityHourInSecond(), 120);
}

TEST_F(InGameAnalyticsManagerTest, PlayTimeIsBookedToTheLocalDayOnWhichItIsAdded) {
    // 29 February 23:58 local; midnight brings 1 March.
    SetLocalNow(sys_days{2024y / February / 29} + 23h + 58min);
    const std::string firstDay = "TimeSpent_29_02_2024";
    const std::string secondDay = "TimeSpent_01_03_2024";
    auto* manager = Place();

    Play(100.5);  // to 23:59:40
    Pause(true);
    EXPECT_EQ(PlayerPrefs::GetEncryptedInt(firstDay), 100);
    Pause(false);
    // The timer does not split at midnight: about 20 of these seconds fall on 29 February, yet all
    // 140 are booked to 1 March.
    Play(140.5);  // across midnight, to 00:02:01
    Pause(true);

    // The whole stretch goes to the day it was added on.
    EXPECT_EQ(InGameAnalyticsManager::DayKey(0), secondDay);
    EXPECT_EQ(PlayerPrefs::GetEncryptedInt(firstDay), 100);
    EXPECT_EQ(PlayerPrefs::GetEncryptedInt(secondDay), 140);
    EXPECT_EQ(manager->GetDailyActivityHourInSecond(), 140);
    EXPECT_EQ(manager->GetDailyActivityHourInMinute(), 2);
    // The week leaves out today, so it holds just the 100 seconds of 29 February, which make 1
    // whole minute.
    EXPECT_EQ(manager->GetWeeklyActivitySecond(), 100);
    EXPECT_EQ(manager->GetWeeklyActivityMinute(), 1);
}

TEST_F(InGameAnalyticsManagerTest, AStartRemovesDayEntriesOlderThanTheWeekAndTheWeekSumsTheSevenDaysBefore) {
    // Gives each day its own amount, 60 seconds for today up to 540 for eight days ago, so that a
    // wrong day in the weekly sum changes the total.
    for (int daysAgo = 0; daysAgo <= 8; ++daysAgo)
        PlayerPrefs::SetEncryptedInt(InGameAnalyticsManager::DayKey(daysAgo), 60 * (daysAgo + 1));
    // Days on which the app was not started, long ago.
    for (int daysAgo : {9, 30, 400}) PlayerPrefs::SetEncryptedInt(InGameAnalyticsManager::DayKey(daysAgo), 5);
    auto* manager = Started();

    // Today and the seven days before it stay; the entry of eight days ago is the first to go.
    for (int daysAgo = 0; daysAgo <= 7; ++daysAgo)
        EXPECT_TRUE(PlayerPrefs::HasKey(InGameAnalyticsManager::DayKey(daysAgo))) << daysAgo;
    for (int daysAgo : {8, 9, 30, 400})
        EXPECT_FALSE(PlayerPrefs::HasKey(InGameAnalyticsManager::DayKey(daysAgo))) << daysAgo;
    // Days 1..7 hold 120..480 s; today's 60 s are not part of the week.
    EXPECT_EQ(manager->GetWeeklyActivitySecond(), 2100);
    EXPECT_EQ(manager->GetWeeklyActivityMinute(), 35);
    EXPECT_EQ(manager->GetDailyActivityHourInSecond(), 60);
}

TEST_F(InGameAnalyticsManagerTest, TheSummaryIsWrittenHalfASecondAfterTheBookingWithoutTheDeviceIdItself) {
    auto* manager = Started();
    manager->AddActivityPlayed(3);
    manager->AddActivityPlayed(5);
    manager->AddActivityCompleted(3);
    // 725 seconds must appear as 12 minutes and the 5730 below as 95, both rounded down.
    PlayerPrefs::SetEncryptedInt(InGameAnalyticsManager::DayKey(0), 12 * 60 + 5);
    PlayerPrefs::SetEncryptedInt(InGameAnalyticsManager::DayKey(2), 95 * 60 + 30);

    Pause(true);
    // 25 frames are about 0.42 seconds, just short of the delay; the 10 that follow bring it to
    // about 0.58. The delay runs on while the application is paused.
    Step(25);
    EXPECT_FALSE(std::filesystem::exists(SummaryFile()));
    Step(10);
    ASSERT_TRUE(std::filesystem::exists(SummaryFile()));

    const std::string& deviceId = world.Service<platform::Platform>().Get<platform::DeviceId>().Value();
    const std::string userId = manager->inGameAnalyticsParam.User_ID;
    // The identifier in the file is 64 hexadecimal digits, and the last check makes sure that the
    // raw device id appears nowhere in the text.
    ASSERT_EQ(userId.size(), 64u);
    EXPECT_TRUE(
        std::all_of(userId.begin(), userId.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }));
    EXPECT_EQ(
        Summary(),
        R"({"User_ID":")" + userId +
            R"(","ActivitiesPlayed":"2","ActivitiesCompleted":"1","DailyPlayableTime":"12","WeeklyPlayableTime":"95"})");
    EXPECT_EQ(Summary().find(deviceId), std::string::npos);
}

TEST_F(InGameAnalyticsManagerTest, BookedPlayTimeReachesTheDiskAtPauseAndTheSummaryAtOnceAtQuit) {
    auto* manager = Place();
    Play(40.5);
    Pause(true);
    const std::string today = InGameAnalyticsManager::DayKey(0);
    // A second store opened on the same folder reads what is on disk, whereas PlayerPrefs could
    // answer from memory.
    EXPECT_EQ(engine::PreferenceStore(dataDir.Path()).GetEncryptedInt(today), 40);

    Pause(false);
    Play(60.5);
    // No frame runs after the shutdown, so the summary cannot rely on the half-second delay. 40 +
    // 60 seconds give the 100 below, shown as 1 minute.
    world.Shutdown();
    EXPECT_EQ(engine::PreferenceStore(dataDir.Path()).GetEncryptedInt(today), 100);
    EXPECT_NE(Summary().find(R"("DailyPlayableTime":"1")"), std::string::npos);
    (void)manager;
}

TEST_F(InGameAnalyticsManagerTest, AManagerLeftWithItsSceneBooksItsRunningTime) {
    auto* manager = Place();
    Play(50.5);
    // Destroying the manager has to book the time and write the summary at once, since no later
    // frame is stepped. The 50 seconds are less than a minute, hence the 0 in the file.
    engine::Object::DestroyImmediate(manager->GetGameObject());
    EXPECT_EQ(PlayerPrefs::GetEncryptedInt(InGameAnalyticsManager::DayKey(0)), 50);
    EXPECT_NE(Summary().find(R"("DailyPlayableTime":"0")"), std::string::npos);
}

TEST_F(InGameAnalyticsManagerTest, ASecondManagerCountsNothing) {
    auto* first = Place("First");
    auto* second = Place("Second");
    Play(10.5);
    Pause(true);
    // The manager placed first stays the instance, and the later one must not run its timer; two
    // running timers would book the same 10 seconds twice.
    EXPECT_EQ(InGameAnalyticsManager::Instance(), first);
    EXPECT_EQ(first->GetDailyActivityHourInSecond(), 10);
    EXPECT_EQ(second->TimerValue, 0);
}

TEST_F(InGameAnalyticsManagerTest, TheRateUsTimerPassesSixHundredSecondsAndStopsALittleOverSixHundredFifty) {
    PlayerPrefs::SetInt(InGameAnalyticsManager::kRateUsShownKey, 1);
    auto* manager = Started();
    EXPECT_TRUE(PlayerPrefs::HasKey(InGameAnalyticsManager::kRateUsShownKey));
    // The fallback is 1, so only a stored 0 passes; an entry that was merely deleted would read as
    // 1.
    EXPECT_EQ(PlayerPrefs::GetInt(InGameAnalyticsManager::kRateUsShownKey, 1), 0);

    Play(599.5);
    EXPECT_FALSE(manager->CanShowRateUs());
    // Brings the timer from just under to just over 600 seconds.
    Play(1);
    EXPECT_TRUE(manager->CanShowRateUs());
    // Would carry the timer to about 700 if it did not stop. It may pass the limit slightly
    // because it grows by whole frames; 0.1 seconds leaves room for about six of them.
    Play(100);
    EXPECT_GT(manager->IngameTimeForRateUs, InGameAnalyticsManager::kRateUsTimerLimit);
    EXPECT_LT(manager->IngameTimeForRateUs, InGameAnalyticsManager::kRateUsTimerLimit + 0.1);
}

// What lies at "InGameAnalytics.json" when the app starts.
struct FileCase {
    const char* name;
    std::string content;
    bool damaged;
};

// Runs the test below once for each FileCase, with the clock, folders and helpers of the fixture
// above.
class InGameAnalyticsFileTest : public InGameAnalyticsManagerTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(InGameAnalyticsFileTest, ADamagedSummaryIsReportedOnceAndReplacedWithoutTouchingOtherSavedData) {
    {
        // The unnamed stream closes at the end of the statement, so the content is on disk before
        // the manager starts.
        std::ofstream(SummaryFile()) << GetParam().content;
        std::filesystem::create_directories(dataDir.Path() / "Save");
        std::ofstream(dataDir.Path() / "Save" / "LunaBell.lunabell") << "state record";
    }
    // Neighbouring data in plain, encrypted and file form; the checks at the end expect all of it
    // unchanged.
    PlayerPrefs::SetInt("SessionCount", 4);
    PlayerPrefs::SetEncryptedInt("PlayerLevel", 3);
    PlayerPrefs::SetEncryptedString(InGameAnalyticsManager::kActivityPlayedKey, "2");

    auto* manager = Started();
    EXPECT_EQ(LinesMentioning("is damaged"), GetParam().damaged ? 1 : 0);
    // 61 seconds make the 1 minute expected below, and the second played after the pause is longer
    // than the delay of the summary.
    Play(61);
    Pause(true);
    Play(1);

    // None of the nines in the Sound case survive: the file is rebuilt from the preferences and
    // not added to.
    EXPECT_EQ(
        Summary(),
        R"({"User_ID":")" + manager->inGameAnalyticsParam.User_ID +
            R"(","ActivitiesPlayed":"1","ActivitiesCompleted":"0","DailyPlayableTime":"1","WeeklyPlayableTime":"0"})");
    std::ifstream state(dataDir.Path() / "Save" / "LunaBell.lunabell");
    std::string stateText;
    std::getline(state, stateText);
    EXPECT_EQ(stateText, "state record");
    EXPECT_EQ(PlayerPrefs::GetInt("SessionCount"), 4);
    EXPECT_EQ(PlayerPrefs::GetEncryptedInt("PlayerLevel"), 3);
}

// Valid JSON is not enough: a missing member, or a number where a text belongs, also counts as
// damaged. DeeplyNested opens 200000 arrays, which must end in a report and not in an exhausted
// stack. Binary passes its length of 4, because its first byte is zero and would otherwise end the
// string at once. The case names become part of the test names, so they hold letters only.
INSTANTIATE_TEST_SUITE_P(
    Contents, InGameAnalyticsFileTest,
    ::testing::Values(
        FileCase{
            "Sound",
            R"({"User_ID":"a","ActivitiesPlayed":"9","ActivitiesCompleted":"9","DailyPlayableTime":"9","WeeklyPlayableTime":"9"})",
            false},
        FileCase{"Empty", "", true}, FileCase{"Truncated", R"({"User_ID":"a","Activi)", true},
        FileCase{"NotAnObject", R"(["User_ID"])", true}, FileCase{"MembersMissing", R"({"User_ID":"a"})", true},
        FileCase{
            "NumbersNotTexts",
            R"({"User_ID":"a","ActivitiesPlayed":9,"ActivitiesCompleted":"9","DailyPlayableTime":"9","WeeklyPlayableTime":"9"})",
            true},
        FileCase{"DeeplyNested", std::string(200000, '['), true},
        FileCase{"Binary", std::string("\x00\xff\xfe{", 4), true}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

TEST_F(InGameAnalyticsManagerTest, AFolderInPlaceOfTheSummaryIsReportedAndLeftAlone) {
    // A folder with a file in it can be neither read as a summary nor replaced by a plain file
    // write.
    std::filesystem::create_directories(SummaryFile());
    std::ofstream(SummaryFile() / "keep.txt") << "x";
    auto* manager = Started();
    EXPECT_EQ(LinesMentioning("is damaged"), 1);
    Play(10);
    Pause(true);
    // Gives the delayed summary time to be attempted, so the checks below run after that attempt.
    Play(1);
    // The booking in the preferences does not depend on the summary being written.
    EXPECT_EQ(manager->GetDailyActivityHourInSecond(), 10);
    EXPECT_TRUE(std::filesystem::exists(SummaryFile() / "keep.txt"));
}

}  // namespace
