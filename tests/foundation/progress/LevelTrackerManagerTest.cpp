/*
 * Checks how LevelTrackerManager turns stars into levels, keeps both numbers in range and reads
 * them back from encrypted preferences. The table-driven tests write a starting level and star
 * count straight into PlayerPrefs with Store(), call the tracker and compare what its getters
 * report, so the preferences are the state that test and tracker share. The last test works on a
 * database file instead: it fills a store, damages one record with FlipOneBitOf() and then opens a
 * new world on the same folder.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <vector>

#include "FoundationTest.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/progress/LevelTrackerManager.h"
#include "foundation/progress/PlayerProfileData.h"

namespace {

using engine::PlayerPrefs;

class LevelTrackerManagerTest : public testsupport::FoundationTest {
public:
    LevelTrackerManager* tracker = engine::GameObject::Create("Level")->AddComponent<LevelTrackerManager>();
    testsupport::LogCapture log;

    // Bypasses the tracker, so a test can start from values such as level 0 or 260 that the
    // tracker itself would correct.
    static void Store(int level, int stars) {
        PlayerPrefs::SetEncryptedInt(LevelTrackerManager::kPlayerLevelKey, level);
        PlayerPrefs::SetEncryptedInt(LevelTrackerManager::kPlayerStarKey, stars);
    }
};

TEST_F(LevelTrackerManagerTest, NothingStoredIsLevelOneWithNoStars) {
    EXPECT_EQ(LevelTrackerManager::Instance(), tracker);
    EXPECT_EQ(tracker->GetPlayerLevel(), 1);
    EXPECT_EQ(tracker->GetPlayerStar(), 0);
}

// The threshold is 25 times the current level. Level 2 needs 50 stars, so 49 + 1 gives level 3
// with 0 stars, while 0 + 49 stays at level 2. Level 249 needs 6225, so 6200 + 24 is one short. A
// negative amount takes stars away, but not below 0.
TEST_F(LevelTrackerManagerTest, StarsRaiseTheLevelAtTwentyFiveTimesItAndStartAgainAtZero) {
    struct Case {
        int level, stars, added;
        int levelAfter, starsAfter;
    };
    // In the INT_MAX row the count starts 5 below the limit and gains 100, which a plain int sum
    // could not hold; the expected total stops at INT_MAX.
    const Case cases[] = {
        {1, 20, 10, 2, 0},  // the surplus of 5 is not carried over
        {1, 0, 24, 1, 24},
        {1, 0, 25, 2, 0},
        {2, 49, 1, 3, 0},
        {2, 0, 49, 2, 49},
        {1, 0, 1000, 2, 0},  // one call raises one level at most
        {249, 6200, 25, 250, 0},
        {249, 6200, 24, 249, 6224},
        {250, 10, 5000, 250, 5010},  // at the top only the stars grow
        {250, INT_MAX - 5, 100, 250, INT_MAX},
        {3, 10, -4, 3, 6},
        {3, 10, -40, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << ", " << c.stars << " stars + " << c.added);
        Store(c.level, c.stars);
        tracker->AddPlayerStar(c.added);
        EXPECT_EQ(tracker->GetPlayerLevel(), c.levelAfter);
        EXPECT_EQ(tracker->GetPlayerStar(), c.starsAfter);
    }
}

TEST_F(LevelTrackerManagerTest, TheLevelRisesOneAtATimeUpToTwoHundredFifty) {
    // Two raises lead from 248 to 250. The third returns false, and the entry read directly from
    // the preferences still holds 250.
    Store(248, 0);
    EXPECT_TRUE(tracker->UpgradePlayerLevel());
    EXPECT_TRUE(tracker->UpgradePlayerLevel());
    EXPECT_EQ(tracker->GetPlayerLevel(), 250);
    EXPECT_FALSE(tracker->UpgradePlayerLevel());
    EXPECT_EQ(PlayerPrefs::GetEncryptedInt(LevelTrackerManager::kPlayerLevelKey), 250);
}

TEST_F(LevelTrackerManagerTest, AddingStarsLeavesItsTraceLineInTheAppLog) {
    engine::Log::SetAppLogEnabled(true);
    tracker->AddPlayerStar(1);
    EXPECT_TRUE(log.Contains("the player star has been set"));
}

// A level is brought to the nearer end of 1 to 250 and negative stars become 0; the value that was
// in range is left alone, as the 5 stars beside level 260 show.
TEST_F(LevelTrackerManagerTest, StoredValuesOutOfRangeArePutRightWithOneLogLine) {
    struct Case {
        int level, stars;
        int levelRead, starsRead;
    };
    const Case cases[] = {{0, 5, 1, 5}, {-3, 5, 1, 5}, {260, 5, 250, 5}, {7, -9, 7, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << ", stars " << c.stars);
        Store(c.level, c.stars);
        // Cleared for each row, so the count at the end covers this row's four reads only.
        log.Clear();
        EXPECT_EQ(tracker->GetPlayerLevel(), c.levelRead);
        EXPECT_EQ(tracker->GetPlayerStar(), c.starsRead);
        // The second pair of reads must give the same values without logging again, which is why
        // four reads leave a single line.
        EXPECT_EQ(tracker->GetPlayerLevel(), c.levelRead);
        EXPECT_EQ(tracker->GetPlayerStar(), c.starsRead);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

// One flipped bit in a stored value, as a damaged disk would leave it.
void FlipOneBitOf(const std::filesystem::path& database, const char* key) {
    sqlite3* db = nullptr;
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
    std::vector<unsigned char> value;
    sqlite3_stmt* read = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM preferences WHERE key = ?1", -1, &read, nullptr);
    sqlite3_bind_text(read, 1, key, -1, SQLITE_STATIC);
    if (sqlite3_step(read) == SQLITE_ROW) {
        const auto* blob = static_cast<const unsigned char*>(sqlite3_column_blob(read, 0));
        // The blob belongs to the statement and is gone once it is finalized, so the bytes are
        // copied out first.
        value.assign(blob, blob + sqlite3_column_bytes(read, 0));
    }
    sqlite3_finalize(read);
    ASSERT_GT(value.size(), 20u);
    // Changes the lowest bit of the middle byte. With 21 bytes, the smallest size let through
    // above, that is index 10.
    value[value.size() / 2] ^= 1;
    sqlite3_stmt* write = nullptr;
    sqlite3_prepare_v2(db, "UPDATE preferences SET value = ?1 WHERE key = ?2", -1, &write, nullptr);
    // SQLITE_STATIC makes SQLite use the buffer without copying it, so value must stay unchanged
    // until the step has run.
    sqlite3_bind_blob(write, 1, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    sqlite3_bind_text(write, 2, key, -1, SQLITE_STATIC);
    EXPECT_EQ(sqlite3_step(write), SQLITE_DONE);
    sqlite3_finalize(write);
    sqlite3_close(db);
}

// Does without the fixture because the database has to be written and damaged before the world
// that reads it exists.
TEST(LevelTrackerStoredRecordTest, ATamperedLevelReadsAsLevelOneAndTheOtherRecordsStay) {
    testsupport::TempDir data;
    {
        engine::PreferenceStore store(data.Path());
        store.SetEncryptedInt(LevelTrackerManager::kPlayerLevelKey, 7);
        store.SetEncryptedInt(LevelTrackerManager::kPlayerStarKey, 12);
        store.SetEncryptedString("ProfileNameKey", "Ada");
        // The block ends the first store's life before the file is edited, and the ASSERT makes
        // sure there are saved records to damage.
        ASSERT_TRUE(store.Save());
    }
    FlipOneBitOf(data.Path() / engine::PreferenceStore::kDatabaseName, LevelTrackerManager::kPlayerLevelKey);
    testsupport::LogCapture log;
    engine::World world;
    // The path is set before the store is first asked for, so that this world works on the
    // prepared folder.
    world.Service<engine::Application>().SetPersistentDataPath(data.Path());
    world.Service<engine::PreferenceStore>();
    auto* object = engine::GameObject::Create("PlayRecord");
    auto* tracker = object->AddComponent<LevelTrackerManager>();
    auto* profile = object->AddComponent<PlayerProfileData>();

    EXPECT_EQ(tracker->GetPlayerLevel(), 1);
    EXPECT_EQ(tracker->GetPlayerStar(), 12);
    EXPECT_EQ(profile->ProfileName(), "Ada");
    EXPECT_TRUE(log.Contains("cannot be read"));
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
