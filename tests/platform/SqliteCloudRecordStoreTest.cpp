/*
 * Exercises the store that keeps JSON records by path in an SQLite file under the data folder. Two
 * helpers turn its callbacks into return values: they make the call, check that nothing has
 * answered yet, step one frame and hand back the result. The tests cover reopening, overwriting,
 * missing records, refused paths and values, scripted outcomes, and starting on a damaged file or
 * without a folder. Each test has its own temporary folder, so no database is shared between them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "LogCapture.h"
#include "TempDir.h"
#include "WorldTest.h"
#include "platform/SqliteCloudRecordStore.h"

namespace {

using platform::CloudRecordResult;
using platform::CloudRecordStore;

class SqliteCloudRecordStoreTest : public testsupport::WorldTest {
  protected:
    // Stores take the settings in their constructor, so the folder is filled in before a test body
    // builds one.
    void SetUp() override { settings.dataFolder = data.Path(); }
    // Callers dereference the result directly, which relies on the answer coming within the single
    // step; an empty optional means it did not.
    std::optional<CloudRecordResult> Set(CloudRecordStore& store, const std::string& path,
                                         const std::string& json) {
        std::optional<CloudRecordResult> result;
        store.Set(path, json, [&](const CloudRecordResult& r) { result = r; });
        EXPECT_FALSE(result) << "answers never arrive inside the call";
        Step();
        return result;
    }
    std::optional<CloudRecordResult> Get(CloudRecordStore& store, const std::string& path) {
        std::optional<CloudRecordResult> result;
        store.Get(path, [&](const CloudRecordResult& r) { result = r; });
        EXPECT_FALSE(result);
        Step();
        return result;
    }

    testsupport::TempDir data;
    platform::PlatformSettings settings;
};

TEST_F(SqliteCloudRecordStoreTest, AValueSurvivesARestart) {
    const std::string record = R"({"id":"d-1","dToken":"x","levels":[1,2]})";
    {
        // The inner scope destroys this store before a second one opens the same folder, so the
        // reads below depend on what reached the disk.
        platform::SqliteCloudRecordStore store(world, settings);
        EXPECT_TRUE(Set(store, "user_activity_data/d-1", record)->Succeeded());
        // A path that ends in a slash is a key in its own right, and reads back under exactly that
        // text.
        EXPECT_TRUE(Set(store, "performance_json/", "{\"a\":1}")->Succeeded());
    }
    platform::SqliteCloudRecordStore store(world, settings);
    const auto read = Get(store, "user_activity_data/d-1");
    ASSERT_TRUE(read && read->Succeeded());
    EXPECT_TRUE(read->exists);
    // Compared as text, so the JSON has to come back unchanged, with the same member order and
    // spacing.
    EXPECT_EQ(read->json, record);
    EXPECT_EQ(Get(store, "performance_json/")->json, "{\"a\":1}");
    EXPECT_EQ(store.Calls().Last("Get")->args["path"], "performance_json/");
}

TEST_F(SqliteCloudRecordStoreTest, OverwriteAndMissingRecords) {
    platform::SqliteCloudRecordStore store(world, settings);
    Set(store, "t/u", "{\"v\":1}");
    Set(store, "t/u", "{\"v\":2}");
    EXPECT_EQ(Get(store, "t/u")->json, "{\"v\":2}");
    const auto missing = Get(store, "t/nobody");
    EXPECT_TRUE(missing->Succeeded()) << "a missing record is a success";
    // The status alone cannot tell a missing record from a stored one; a caller has to look at
    // exists.
    EXPECT_FALSE(missing->exists);
    EXPECT_EQ(missing->json, "");
}

TEST_F(SqliteCloudRecordStoreTest, BadPathsAndValuesAreRefusedWithoutTouchingTheDatabase) {
    platform::SqliteCloudRecordStore store(world, settings);
    // If this path were pasted into an SQL statement, its quote would end the string and the rest
    // would drop the table. The later write to t/ok succeeds only if the table survived.
    const auto bad = Set(store, "t/x'; DROP TABLE records; --", "{}");
    EXPECT_EQ(bad->status, CloudRecordResult::Status::Failed);
    // The value is checked as well: the path is valid here, but the text is not JSON.
    EXPECT_EQ(Set(store, "t/ok", "not json")->status, CloudRecordResult::Status::Failed);
    EXPECT_TRUE(Set(store, "t/ok", "{}")->Succeeded()) << "the table is still there";
    EXPECT_EQ(Get(store, "../t/ok")->status, CloudRecordResult::Status::Failed);
}

TEST_F(SqliteCloudRecordStoreTest, PathRules) {
    struct Case {
        const char* path;
        bool valid;
    };
    // The accepted rows show letters, digits, dots, hyphens and underscores in parts split by
    // single slashes, with one slash allowed at the end. Refused are an empty path, a leading or
    // doubled slash, a part that is just "." or "..", and characters such as a space, percent
    // sign, backslash or question mark. A dot within a part is fine, as in a.b.
    const Case cases[] = {
        {"user_activity_data/0b5e-41", true},
        {"performance_json/", true},
        {"a.b/c-d_e", true},
        {"", false},
        {"/abs", false},
        {"a//b", false},
        {"a/../b", false},
        {"./a", false},
        {"a/b//", false},
        {"a b/c", false},
        {"a/%2e%2e", false},
        {"a\\b", false},
        {"table/user?x=1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CloudRecordStore::IsValidPath(c.path), c.valid) << '"' << c.path << '"';
    // Length is limited too: 300 plain letters break none of the rules in the table.
    EXPECT_FALSE(CloudRecordStore::IsValidPath(std::string(300, 'a')));
}

TEST_F(SqliteCloudRecordStoreTest, ScriptedCancelAndFailureCoverOneCall) {
    platform::SqliteCloudRecordStore store(world, settings);
    // The scripted status is used up by the next call, so the Get after the cancelled Set runs
    // normally and can show that nothing was stored.
    store.ScriptNextCall(CloudRecordResult::Status::Cancelled);
    EXPECT_EQ(Set(store, "t/u", "{}")->status, CloudRecordResult::Status::Cancelled);
    EXPECT_FALSE(Get(store, "t/u")->exists) << "a cancelled write wrote nothing";
    store.ScriptNextCall(CloudRecordResult::Status::Failed, "Permission denied");
    const auto failed = Get(store, "t/u");
    EXPECT_EQ(failed->status, CloudRecordResult::Status::Failed);
    EXPECT_EQ(failed->error, "Permission denied");
}

TEST_F(SqliteCloudRecordStoreTest, ADamagedDatabaseIsSetAsideAndANewOneStarted) {
    std::filesystem::create_directories(data.Path() / "platform");
    // An SQLite file begins with a fixed header text, so 4096 bytes of x are not a database
    // although the file exists under the expected name.
    std::ofstream(data.Path() / "platform" / "cloud_records.db") << std::string(4096, 'x');
    // The capture starts before the store is built, so that a message logged while opening is not
    // missed.
    testsupport::LogCapture log;
    platform::SqliteCloudRecordStore store(world, settings);
    EXPECT_TRUE(store.IsOpen());
    EXPECT_TRUE(log.Contains("damaged"));
    EXPECT_TRUE(Set(store, "t/u", "{}")->Succeeded());
}

TEST_F(SqliteCloudRecordStoreTest, WithoutADataFolderEveryCallFailsWithAMessage) {
    testsupport::LogCapture log;
    // Default settings name no folder. The store can still be built, and the failure comes through
    // the callback a frame later like other answers.
    platform::SqliteCloudRecordStore store(world, platform::PlatformSettings{});
    const auto result = Set(store, "t/u", "{}");
    EXPECT_EQ(result->status, CloudRecordResult::Status::Failed);
    EXPECT_FALSE(result->error.empty());
}

}  // namespace
