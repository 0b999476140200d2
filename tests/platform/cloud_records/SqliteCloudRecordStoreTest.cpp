/*
 * Runs the SQLite-backed record store against a real database file in a temporary folder. Requests
 * go through the fixture's Set and Get, which start a call, check that nothing has answered yet,
 * advance the world one step and hand back what arrived. Tests about restarts destroy one store
 * and build another on the same folder, so the file is their sole shared state. Others plant a
 * damaged file or hold a lock before the store is built.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "LogCapture.h"
#include "TempDir.h"
#include "WorldTest.h"
#include "platform/cloud_records/SqliteCloudRecordStore.h"

namespace {

using platform::CloudRecordResult;
using platform::CloudRecordStore;

class SqliteCloudRecordStoreTest : public testsupport::WorldTest {
protected:
    void SetUp() override { settings.dataFolder = data.Path(); }
    // The callback writes into a local by reference, so the answer has to come during the single
    // Step, before the helper returns. An empty optional means that no answer came, which is
    // different from an answer with status Failed.
    std::optional<CloudRecordResult> Set(CloudRecordStore& store, const std::string& path, const std::string& json) {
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

// Another process's writer in the middle of a transaction: it holds the file's exclusive lock until Release.
class ExclusiveLock {
public:
    // BEGIN EXCLUSIVE takes the lock at once, whereas a plain BEGIN would put it off until a
    // statement touches the file. The lock is therefore in place when the constructor returns.
    explicit ExclusiveLock(const std::filesystem::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~ExclusiveLock() { Release(); }
    // May run twice, once from a test and again from the destructor: db_ is null the second time,
    // the rollback is skipped, and sqlite3_close does nothing on a null handle.
    void Release() {
        if (db_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

TEST_F(SqliteCloudRecordStoreTest, AValueSurvivesARestart) {
    const std::string record = R"({"id":"d-1","dToken":"x","levels":[1,2]})";
    {
        // The inner scope closes this store before the second one opens, so what is read later can
        // come from the disk alone.
        platform::SqliteCloudRecordStore store(world, settings);
        EXPECT_TRUE(Set(store, "user_activity_data/d-1", record)->Succeeded());
        EXPECT_TRUE(Set(store, "performance_json/", "{\"a\":1}")->Succeeded());
    }
    platform::SqliteCloudRecordStore store(world, settings);
    const auto read = Get(store, "user_activity_data/d-1");
    ASSERT_TRUE(read && read->Succeeded());
    EXPECT_TRUE(read->exists);
    // The text must come back byte for byte. Parsing it and writing it out through an object with
    // sorted keys would put dToken before id and fail here.
    EXPECT_EQ(read->json, record);
    EXPECT_EQ(Get(store, "performance_json/")->json, "{\"a\":1}");
    EXPECT_EQ(store.Calls().Last("Get")->args["path"], "performance_json/");
    // The records are the user's alone, whatever the umask lets through.
    for (const char* name : {"platform", "platform/cloud_records.db"}) {
        // The struct keyword is required because stat is also the name of a function.
        struct stat info {};
        ASSERT_EQ(::stat((data.Path() / name).c_str(), &info), 0) << name;
        // The mask 077 keeps the group and other bits: modes 0700 and 0600 both give 0, while 0644
        // would leave 044 and fail.
        EXPECT_EQ(info.st_mode & 077, 0u) << name;
    }
}

TEST_F(SqliteCloudRecordStoreTest, OverwriteAndMissingRecords) {
    platform::SqliteCloudRecordStore store(world, settings);
    Set(store, "t/u", "{\"v\":1}");
    Set(store, "t/u", "{\"v\":2}");
    EXPECT_EQ(Get(store, "t/u")->json, "{\"v\":2}");
    // Callers have to look at exists, since the status alone does not tell a missing record from a
    // stored one.
    const auto missing = Get(store, "t/nobody");
    EXPECT_TRUE(missing->Succeeded()) << "a missing record is a success";
    EXPECT_FALSE(missing->exists);
    EXPECT_EQ(missing->json, "");
}

TEST_F(SqliteCloudRecordStoreTest, BadPathsAndValuesAreRefusedWithoutTouchingTheDatabase) {
    platform::SqliteCloudRecordStore store(world, settings);
    const auto bad = Set(store, "t/x'; DROP TABLE records; --", "{}");
    EXPECT_EQ(bad->status, CloudRecordResult::Status::Failed);
    // The same path is accepted on the next line with valid JSON, so this refusal is down to the
    // value and not the path.
    EXPECT_EQ(Set(store, "t/ok", "not json")->status, CloudRecordResult::Status::Failed);
    EXPECT_TRUE(Set(store, "t/ok", "{}")->Succeeded()) << "the table is still there";
    // The record t/ok exists by now, and the answer is Failed, not a success with exists false:
    // reads go through the path check too.
    EXPECT_EQ(Get(store, "../t/ok")->status, CloudRecordResult::Status::Failed);
}

TEST_F(SqliteCloudRecordStoreTest, PathRules) {
    struct Case {
        const char* path;
        bool valid;
    };
    // Dots are fine inside a segment, as in a.b, but a segment that is just . or .. is refused.
    // One trailing slash is allowed, while an empty segment in the middle or a second trailing
    // slash is not. Percent signs are refused outright, so an encoded .. cannot get through.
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
    for (const auto& c : cases) EXPECT_EQ(CloudRecordStore::IsValidPath(c.path), c.valid) << '"' << c.path << '"';
    // Every character here is allowed, so length is the one reason left to refuse the path.
    EXPECT_FALSE(CloudRecordStore::IsValidPath(std::string(300, 'a')));
}

TEST_F(SqliteCloudRecordStoreTest, ScriptedCancelAndFailureCoverOneCall) {
    platform::SqliteCloudRecordStore store(world, settings);
    store.ScriptNextCall(CloudRecordResult::Status::Cancelled);
    EXPECT_EQ(Set(store, "t/u", "{}")->status, CloudRecordResult::Status::Cancelled);
    // This read answers normally, which also shows that the scripted result was used up by the Set
    // before it.
    EXPECT_FALSE(Get(store, "t/u")->exists) << "a cancelled write wrote nothing";
    store.ScriptNextCall(CloudRecordResult::Status::Failed, "Permission denied");
    const auto failed = Get(store, "t/u");
    EXPECT_EQ(failed->status, CloudRecordResult::Status::Failed);
    EXPECT_EQ(failed->error, "Permission denied");
}

TEST_F(SqliteCloudRecordStoreTest, ADamagedDatabaseIsSetAsideAndANewOneStarted) {
    std::filesystem::create_directories(data.Path() / "platform");
    // The temporary stream closes at the end of this statement, so all 4096 bytes are on disk
    // before the store opens the file. They lack the header SQLite expects, so it cannot be read
    // as a database.
    std::ofstream(data.Path() / "platform" / "cloud_records.db") << std::string(4096, 'x');
    testsupport::LogCapture log;
    platform::SqliteCloudRecordStore store(world, settings);
    EXPECT_TRUE(store.IsOpen());
    EXPECT_TRUE(log.Contains("damaged"));
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "platform" / "cloud_records.db.damaged"));
    EXPECT_TRUE(Set(store, "t/u", "{}")->Succeeded());
}

TEST_F(SqliteCloudRecordStoreTest, ASecondDamagedDatabaseKeepsTheFirstSetAside) {
    const auto folder = data.Path() / "platform";
    std::filesystem::create_directories(folder);
    // The first pass sets the x file aside as .damaged and leaves a new database. That store is
    // gone before the second pass overwrites the database with y, which then has to take the name
    // .damaged-2 because the first is in use.
    for (const char fill : {'x', 'y'}) {
        std::ofstream(folder / "cloud_records.db", std::ios::trunc) << std::string(4096, fill);
        testsupport::LogCapture log;
        platform::SqliteCloudRecordStore store(world, settings);
        EXPECT_TRUE(store.IsOpen());
    }
    auto text = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(text(folder / "cloud_records.db.damaged"), std::string(4096, 'x'));
    EXPECT_EQ(text(folder / "cloud_records.db.damaged-2"), std::string(4096, 'y'));
}

TEST_F(SqliteCloudRecordStoreTest, ABusyDatabaseIsLeftInPlaceAndReadOnceFree) {
    const auto file = data.Path() / "platform" / "cloud_records.db";
    {
        platform::SqliteCloudRecordStore store(world, settings);
        ASSERT_TRUE(Set(store, "t/u", "{\"v\":1}")->Succeeded());
    }
    // Taken after the first store has closed, so the file already holds a record and the next
    // store meets a healthy but locked database.
    ExclusiveLock lock(file);
    testsupport::LogCapture log;
    platform::SqliteCloudRecordStore store(world, settings);
    EXPECT_FALSE(store.IsOpen());
    EXPECT_TRUE(log.Contains("unavailable"));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged"));
    // A caller told that the record is missing might start afresh and overwrite the real one, so a
    // lock has to show up as a failure.
    const auto whileBusy = Get(store, "t/u");
    EXPECT_EQ(whileBusy->status, CloudRecordResult::Status::Failed) << "never a missing record";

    lock.Release();
    // The store failed to open in its constructor and is not rebuilt here, so this call must open
    // the database itself. IsOpen turns true afterwards.
    const auto read = Get(store, "t/u");
    ASSERT_TRUE(read->Succeeded());
    EXPECT_TRUE(read->exists);
    EXPECT_EQ(read->json, "{\"v\":1}");
    EXPECT_TRUE(store.IsOpen());
}

TEST_F(SqliteCloudRecordStoreTest, WithoutADataFolderEveryCallFailsWithAMessage) {
    testsupport::LogCapture log;
    // The store can still be built without a folder; the failure is reported through the callback
    // one step later, like any other answer.
    platform::SqliteCloudRecordStore store(world, platform::PlatformSettings{});
    const auto result = Set(store, "t/u", "{}");
    EXPECT_EQ(result->status, CloudRecordResult::Status::Failed);
    EXPECT_FALSE(result->error.empty());
}

}  // namespace
