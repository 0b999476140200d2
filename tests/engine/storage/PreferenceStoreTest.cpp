/*
 * Tests the preference store against a real SQLite file in a temporary folder. Values are set and
 * read in memory, and Save writes the pending changes to the database, so opening a second store
 * on the folder shows what a restart would find. Encrypted values pass through a key file beside
 * the database. Much of the work is about failure: damaged files are set aside and replaced, while
 * busy or unreadable ones are left in place, so that a passing trouble never costs saved data.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "TempDir.h"
#include "engine/storage/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using engine::PreferenceStore;
using testing::ElementsAre;

class PreferenceStoreTest : public testing::Test {
protected:
    // Opening again on the same folder stands for a restart. The pointer lets a test end a store
    // early through an inner block, dropping what was not saved.
    std::unique_ptr<PreferenceStore> Open() { return std::make_unique<PreferenceStore>(dir.Path()); }
    fs::path DatabaseFile() const { return dir.Path() / PreferenceStore::kDatabaseName; }

    // Runs SQL straight on the file, as an outside reader would see it.
    std::vector<std::string> Query(const std::string& sql) {
        std::vector<std::string> rows;
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(DatabaseFile().c_str(), &db), SQLITE_OK);
        sqlite3_exec(
            db, sql.c_str(),
            [](void* out, int columns, char** values, char**) {
                std::string row;
                // Columns are joined with bars and NULL is spelled out, so a row of key i, type
                // integer and value 3 becomes \"i|integer|3\".
                for (int i = 0; i < columns; ++i) row += (i ? "|" : "") + std::string(values[i] ? values[i] : "NULL");
                // SQLite takes a plain C function here, so the lambda cannot capture and the
                // result vector comes in through the void pointer.
                static_cast<std::vector<std::string>*>(out)->push_back(row);
                // Any other value than 0 would make SQLite abort the query after this row.
                return 0;
            },
            &rows, nullptr);
        sqlite3_close(db);
        return rows;
    }

    // Looks at the raw bytes, which can still hold deleted text in unused parts of a page that no
    // query would show.
    std::string FileBytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    testsupport::TempDir dir;
};

// Another process's writer in the middle of a transaction: it holds the file's exclusive lock (and its
// journal) until Release, which rolls its change back.
class ExclusiveLock {
public:
    // BEGIN EXCLUSIVE takes the lock, but the journal file appears only with the first changed
    // page, which is why an UPDATE follows. The file must already hold the preferences table with
    // at least one row.
    explicit ExclusiveLock(const fs::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE; UPDATE preferences SET value = 0", nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    ~ExclusiveLock() { Release(); }
    // May run twice, once by hand and once from the destructor: the pointer is null by then, the
    // rollback is skipped and closing a null handle does nothing.
    void Release() {
        if (db_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

TEST_F(PreferenceStoreTest, SavedValuesOfEveryTypeSurviveARestart) {
    // If keys were pasted into the SQL text, this one would close the string and drop the table.
    // It survives only when keys are bound as parameters.
    const std::string trickyKey = "x'); DROP TABLE preferences; --";
    {
        auto store = Open();
        EXPECT_TRUE(store->IsPersistent());
        store->SetInt("stars", -42);
        store->SetInt("big", 2147483647);
        store->SetFloat("volume", 0.1f);
        store->SetString("name", "Ünïcødé \"name\"");
        store->SetString("empty", "");
        store->SetString(trickyKey, "kept literally");
        ASSERT_TRUE(store->Save());
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("stars"), -42);
    EXPECT_EQ(store->GetInt("big"), 2147483647);
    // Exact comparison is right although 0.1 has no exact binary form: SQLite stores a double, and
    // a float widened to double and narrowed again is the same float.
    EXPECT_EQ(store->GetFloat("volume"), 0.1f);
    EXPECT_EQ(store->GetString("name"), "Ünïcødé \"name\"");
    EXPECT_TRUE(store->HasKey("empty"));
    // An empty string is a saved value, so the default must not take its place.
    EXPECT_EQ(store->GetString("empty", "default"), "");
    EXPECT_EQ(store->GetString(trickyKey), "kept literally");
}

TEST_F(PreferenceStoreTest, RowsUseTheDocumentedTableWithStringsAsText) {
    auto store = Open();
    store->SetInt("i", 3);
    store->SetFloat("f", 1.5f);
    // Digits in a string are the hard case: a column with numeric affinity would turn \"12\" into
    // the integer 12, and reading it as a string would then find the wrong type.
    store->SetString("s", "12");
    store->Save();
    EXPECT_THAT(Query("SELECT key, typeof(value), value FROM preferences ORDER BY key"),
                ElementsAre("f|real|1.5", "i|integer|3", "s|text|12"));
    // `pk` gives a column's place in the primary key, counted from 1, and 0 for a column outside
    // it. So the key alone identifies a row.
    EXPECT_THAT(
        Query("SELECT name, pk FROM pragma_table_info('preferences') WHERE name IN ('key', 'value') ORDER BY name"),
        ElementsAre("key|1", "value|0"));
}

TEST_F(PreferenceStoreTest, ReopeningWithoutSaveLosesOnlyWhatWasNotSaved) {
    {
        auto store = Open();
        store->SetInt("kept", 1);
        store->SetString("renamed", "old");
        store->Save();
        // From here on the changes live in memory only: this store reads 2, but the file still
        // says 1, which is what the reopened store must find.
        store->SetInt("kept", 2);
        store->SetInt("new", 3);
        store->DeleteKey("renamed");
        EXPECT_EQ(store->GetInt("kept"), 2) << "reads see the change at once";
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("kept"), 1);
    EXPECT_FALSE(store->HasKey("new"));
    EXPECT_EQ(store->GetString("renamed"), "old");
}

TEST_F(PreferenceStoreTest, AProcessKilledBetweenTwoSavesLosesOnlyTheSecond) {
    // The parent has no store open at this point, because an SQLite connection must not be carried
    // across a fork. The child opens its own.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PreferenceStore store(dir.Path());
        store.SetInt("first", 1);
        store.SetString("note", "saved");
        store.Save();
        store.SetInt("first", 100);
        store.SetInt("second", 2);
        // SIGKILL cannot be caught and runs no destructors, so nothing gets a last chance to write
        // the second batch.
        std::raise(SIGKILL);
        _exit(0);  // never reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    auto store = Open();
    EXPECT_EQ(store->GetInt("first"), 1);
    EXPECT_EQ(store->GetString("note"), "saved");
    EXPECT_FALSE(store->HasKey("second"));
}

TEST_F(PreferenceStoreTest, DeletionsReachTheDatabaseAtSave) {
    {
        auto store = Open();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetInt("c", 3);
        store->Save();
        store->DeleteKey("a");
        EXPECT_FALSE(store->HasKey("a"));
        store->Save();
    }
    {
        auto store = Open();
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_TRUE(store->HasKey("b"));
        store->DeleteAll();
        // Set after DeleteAll but before Save, so the order of the two must be kept: were the
        // clearing applied last, this key would be lost along with the old ones.
        store->SetInt("after", 4);
        EXPECT_FALSE(store->HasKey("b"));
        store->Save();
    }
    EXPECT_THAT(Query("SELECT key FROM preferences"), ElementsAre("after"));
}

TEST_F(PreferenceStoreTest, DeleteAllWithoutSaveIsUndoneByARestart) {
    {
        auto store = Open();
        store->SetInt("a", 1);
        store->Save();
        // Only the memory is cleared here. The store goes away without a Save, so the row in the
        // file stays.
        store->DeleteAll();
    }
    EXPECT_EQ(Open()->GetInt("a"), 1);
}

TEST_F(PreferenceStoreTest, AMissingKeyOrAValueOfAnotherTypeAnswersTheDefault) {
    auto store = Open();
    store->SetString("text", "hello");
    store->SetInt("number", 5);
    EXPECT_EQ(store->GetInt("text", 9), 9);
    // The stored 5 is an integer and is not widened to 5.0; a value of another type counts as
    // missing, and the default of 2.5 is returned.
    EXPECT_EQ(store->GetFloat("number", 2.5f), 2.5f);
    EXPECT_EQ(store->GetString("number", "none"), "none");
    EXPECT_EQ(store->GetInt("absent", 7), 7);
    EXPECT_TRUE(store->HasKey("text"));
    store->SetInt("text", 1);  // a key may change type
    EXPECT_EQ(store->GetInt("text"), 1);
}

TEST_F(PreferenceStoreTest, EncryptedValuesNeverReachTheDatabaseInClearText) {
    {
        auto store = Open();
        store->SetEncryptedString("password", "hunter2-secret");
        store->SetEncryptedInt("PlayerLevel", 123456789);
        store->SetEncryptedFloat("balance", 3.25f);
        store->Save();
    }
    for (const char* clear : {"hunter2-secret", "123456789", "3.25"}) {
        EXPECT_EQ(FileBytes(DatabaseFile()).find(clear), std::string::npos) << clear;
    }
    // The search above looks for digits as text and would not notice a number stored in binary
    // form; the blob type shows that the numbers were sealed too. Capitals sort before small
    // letters in SQLite's default order, so PlayerLevel comes first.
    EXPECT_THAT(Query("SELECT key, typeof(value) FROM preferences ORDER BY key"),
                ElementsAre("PlayerLevel|blob", "balance|blob", "password|blob"));
    struct stat info {};
    // The database holds only sealed bytes, so the secrecy of these values rests on who can read
    // the key file.
    ASSERT_EQ(stat((dir.Path() / PreferenceStore::kKeyFileName).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    auto store = Open();
    EXPECT_EQ(store->GetEncryptedString("password"), "hunter2-secret");
    EXPECT_EQ(store->GetEncryptedInt("PlayerLevel"), 123456789);
    EXPECT_EQ(store->GetEncryptedFloat("balance"), 3.25f);
    EXPECT_EQ(store->GetString("password", "plain reader"), "plain reader") << "a plain read never decrypts";
}

TEST_F(PreferenceStoreTest, ReplacingAClearValueWithAnEncryptedOneLeavesNoClearTextInTheFile) {
    auto store = Open();
    store->SetString("password", "old-clear-secret");
    // The fillers add 10000 bytes of text, so the table outgrows a single 4096-byte page and the
    // secret is one cell among many. Deleting a cell does not by itself wipe its bytes, which is
    // why the raw file is searched below.
    for (int i = 0; i < 50; ++i) store->SetString("filler" + std::to_string(i), std::string(200, 'x'));
    store->Save();
    store->DeleteKey("password");
    store->SetEncryptedString("password", "new-secret");
    store->Save();
    const std::string bytes = FileBytes(DatabaseFile());
    EXPECT_EQ(bytes.find("old-clear-secret"), std::string::npos);
    EXPECT_EQ(bytes.find("new-secret"), std::string::npos);
    // This opens a second store while the first is still open, so it reads what was saved and not
    // the first one's memory.
    EXPECT_EQ(Open()->GetEncryptedString("password"), "new-secret");
}

TEST_F(PreferenceStoreTest, ASealedValueMovedUnderAnotherKeyReadsAsAbsent) {
    {
        auto store = Open();
        store->SetEncryptedString("token", "abc");
        store->SetEncryptedString("other", "xyz");
        store->Save();
    }
    // The statement copies the sealed bytes of one row into the other, as someone editing the file
    // could. Each value is tied to the name of its key, so \"abc\" must not turn up under
    // \"other\".
    Query("UPDATE preferences SET value = (SELECT value FROM preferences WHERE key = 'token') WHERE key = 'other'");
    testsupport::LogCapture log;
    auto store = Open();
    EXPECT_EQ(store->GetEncryptedString("token"), "abc");
    // A value that does not open is treated as if the key were never set, so callers get their
    // default and not garbage.
    EXPECT_FALSE(store->HasKey("other"));
    EXPECT_EQ(log.Lines().size(), 1u);
}

struct DamageCase {
    const char* name;
    // Gets the path after the store has closed, so the file can be changed or replaced with no
    // open connection in the way.
    void (*damage)(const fs::path& database);
};

// Combines the shared fixture with a parameter, so each kind of damage runs as its own test on a
// fresh folder.
class DamagedDatabase : public PreferenceStoreTest, public testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedDatabase, IsMovedAsideWithOneLineAndANewOneStarted) {
    {
        auto store = Open();
        store->SetString("old", "value");
        // The fillers bring at least 20000 bytes into the file, so cutting it to 6000 really
        // removes data and the scribbling lands on pages in use.
        for (int i = 0; i < 200; ++i) store->SetString("filler" + std::to_string(i), std::string(100, 'x'));
        store->Save();
    }
    GetParam().damage(DatabaseFile());

    testsupport::LogCapture log;
    {
        auto store = Open();
        EXPECT_THAT(log.Lines(), ElementsAre(testing::HasSubstr("moved to")));
        EXPECT_TRUE(store->IsPersistent());
        EXPECT_FALSE(store->HasKey("old"));
        // The replacement has to be a working database and not just an empty file, so a value is
        // written and later read through another store.
        store->SetInt("fresh", 1);
        EXPECT_TRUE(store->Save());
    }
    EXPECT_TRUE(fs::exists(DatabaseFile().string() + ".damaged"));
    EXPECT_EQ(Open()->GetInt("fresh"), 1);
    EXPECT_EQ(log.Lines().size(), 1u) << "the new database opens quietly";
}

// The damage goes from a file that is no database at all to a perfectly sound one whose table
// lacks the expected columns. For the last kind SQLite itself sees nothing wrong with the file.
INSTANTIATE_TEST_SUITE_P(, DamagedDatabase,
                         testing::Values(DamageCase{"Garbage",
                                                    [](const fs::path& db) {
                                                        std::ofstream(db, std::ios::binary | std::ios::trunc)
                                                            << "this is not a database at all";
                                                    }},
                                         DamageCase{"Truncated", [](const fs::path& db) { fs::resize_file(db, 6000); }},
                                         DamageCase{"ScribbledPages",
                                                    [](const fs::path& db) {
                                                        // Opening for both reading and writing keeps the
                                                        // content; writing alone would empty the file first.
                                                        std::fstream file(
                                                            db, std::ios::binary | std::ios::in | std::ios::out);
                                                        // With 4096-byte pages this starts 8 bytes into the
                                                        // second page and the 4000 bytes end at 8104, before
                                                        // the third. The first page with the database header
                                                        // stays whole, so the file still looks like SQLite's
                                                        // own when it is opened.
                                                        file.seekp(4096 + 8);
                                                        for (int i = 0; i < 4000; ++i)
                                                            file.put(static_cast<char>(i * 37));
                                                    }},
                                         DamageCase{"DirectoryInItsPlace",
                                                    [](const fs::path& db) {
                                                        fs::remove(db);
                                                        fs::create_directory(db);
                                                    }},
                                         DamageCase{"TableOfAnotherShape",
                                                    [](const fs::path& db) {
                                                        fs::remove(db);
                                                        sqlite3* raw = nullptr;
                                                        sqlite3_open(db.c_str(), &raw);
                                                        // The name of the table matches, so creating it only
                                                        // if it does not exist would leave this shape in
                                                        // place. The store has to notice that the key and
                                                        // value columns are missing.
                                                        sqlite3_exec(raw, "CREATE TABLE preferences (id INTEGER)",
                                                                     nullptr, nullptr, nullptr);
                                                        sqlite3_close(raw);
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferenceStoreTest, ASecondDamagedFileDoesNotOverwriteTheFirstSetAside) {
    for (int round = 0; round < 2; ++round) {
        std::ofstream(DatabaseFile(), std::ios::binary | std::ios::trunc) << "garbage " << round;
        testsupport::LogCapture log;
        // Opening is enough to move the file aside, so the store is dropped at once. It leaves a
        // new database at the path, which the next round overwrites with garbage.
        Open();
    }
    EXPECT_EQ(FileBytes(DatabaseFile().string() + ".damaged"), "garbage 0");
    EXPECT_EQ(FileBytes(DatabaseFile().string() + ".damaged-2"), "garbage 1");
}

TEST_F(PreferenceStoreTest, ADatabaseBusyWithAnotherWriterIsLeftInPlaceAndReadOnceFree) {
    {
        auto store = Open();
        store->SetInt("stars", 7);
        store->SetEncryptedString("token", "abc");
        ASSERT_TRUE(store->Save());
    }
    const fs::path journal = DatabaseFile().string() + "-journal";
    {
        // Locks are per connection, so this stands for another program although it lives in the
        // same process. It is declared first in the block and so released last, after the store
        // has closed.
        ExclusiveLock lock(DatabaseFile());
        ASSERT_TRUE(fs::exists(journal));
        testsupport::LogCapture log;
        auto store = Open();
        EXPECT_FALSE(store->IsPersistent());
        EXPECT_TRUE(log.Contains("unavailable"));
        EXPECT_FALSE(fs::exists(DatabaseFile().string() + ".damaged"));
        EXPECT_TRUE(fs::exists(journal)) << "the other writer's journal is not ours to remove";
        // The store still accepts changes in memory, but this 1 must never reach the file: the
        // reopened store below has to find 7.
        store->SetInt("stars", 1);
        EXPECT_FALSE(store->Save()) << "nothing is written over the busy file";
    }
    auto store = Open();
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->GetInt("stars"), 7);
    EXPECT_EQ(store->GetEncryptedString("token"), "abc");
}

TEST_F(PreferenceStoreTest, AFailedSaveLogsWhyItFailedNotTheRollbacksComplaint) {
    auto store = Open();
    store->SetInt("stars", 7);
    ASSERT_TRUE(store->Save());
    store->SetInt("stars", 8);
    testsupport::LogCapture log;
    {
        // The store is already open and healthy; only the Save meets the lock. The block ends the
        // lock before the second attempt.
        ExclusiveLock lock(DatabaseFile());
        EXPECT_FALSE(store->Save());
    }
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("database is locked")) << log.Lines()[0];
    // A rollback after a transaction that never began fails with a message of its own and replaces
    // the connection's last error. The reason must therefore be taken before rolling back.
    EXPECT_FALSE(log.Contains("rollback")) << log.Lines()[0];
    // The 8 is not set again, so this succeeds in storing it only if the failed Save kept the
    // change.
    EXPECT_TRUE(store->Save()) << "the change stayed pending";
    EXPECT_EQ(Open()->GetInt("stars"), 8);
}

TEST_F(PreferenceStoreTest, AKeyFileUnreadableForARunLosesNoEncryptedValue) {
    const fs::path keyFile = dir.Path() / PreferenceStore::kKeyFileName;
    const fs::path keptKey = dir.Path() / "kept.key";
    {
        auto store = Open();
        store->SetEncryptedString("token", "abc");
        store->SetString("name", "Pip");
        ASSERT_TRUE(store->Save());
    }
    fs::rename(keyFile, keptKey);
    // A folder at the key's path makes reading fail for root as well, while the real key waits
    // under another name.
    fs::create_directory(keyFile);
    {
        testsupport::LogCapture log;
        auto store = Open();
        EXPECT_TRUE(store->IsPersistent());
        EXPECT_EQ(store->GetString("name"), "Pip");
        EXPECT_EQ(store->GetEncryptedString("token", "none"), "none");
        // Without a key this value cannot be sealed. It must neither be written in clear nor
        // replace the stored one, which the old key can still open later.
        store->SetEncryptedString("token", "sealed with nothing");
        store->SetString("name", "Mossy");
        // Save still reports success, because the clear values reach the file and one missing key
        // should not hold them back.
        EXPECT_TRUE(store->Save());
    }
    fs::remove(keyFile);
    fs::rename(keptKey, keyFile);
    auto store = Open();
    // The first value is back, so the run without a key neither deleted nor overwrote the sealed
    // row it could not open.
    EXPECT_EQ(store->GetEncryptedString("token"), "abc");
    EXPECT_EQ(store->GetString("name"), "Mossy") << "clear values were saved meanwhile";
}

TEST_F(PreferenceStoreTest, WithoutAUsableFolderItWorksFromMemory) {
    // A plain file where the folder should be means nothing can be created below it, whatever
    // rights the user has.
    const fs::path notAFolder = dir.Path() / "file";
    std::ofstream(notAFolder) << "x";
    testsupport::LogCapture log;
    PreferenceStore store(notAFolder);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(log.Contains("memory only"));
    store.SetInt("a", 1);
    EXPECT_EQ(store.GetInt("a"), 1);
    // Reads and writes go on working in memory, but Save has to answer false so that a caller does
    // not take the values for stored.
    EXPECT_FALSE(store.Save());
}

}  // namespace
