/*
 * Keeps JSON records in one SQLite table and posts each answer instead of calling back from inside
 * Set or Get. Both calls first record themselves, then use up a scripted outcome if one is
 * waiting; otherwise the database work is done at once and only its result is posted. The
 * connection db_ is shared by all of this: Start fills it through Open, and while it is null, Read
 * and Write try Start again before they prepare a statement.
 */
#include "SqliteCloudRecordStore.h"

#include <sqlite3.h>

#include <memory>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/JsonText.h"
#include "engine/files/PrivateFiles.h"
#include "engine/storage/DamagedFile.h"

namespace platform {
namespace {

constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS records (path TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";
// The conflict clause makes a second write to a path replace the stored value, where a plain
// INSERT would fail on the primary key.
constexpr const char* kUpsert =
    "INSERT INTO records (path, value) VALUES (?1, ?2) ON CONFLICT(path) DO UPDATE SET value = "
    "excluded.value";
constexpr const char* kSelect = "SELECT value FROM records WHERE path = ?1";
constexpr const char* kUnavailable = "the cloud record store is unavailable";

// Releases the statement on every way out after Prepare. An unfinalized statement would make
// sqlite3_close refuse to close the connection.
struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Gives null when the SQL cannot be compiled; the caller then takes the reason from sqlite3_errmsg
// before it uses the connection again.
Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return nullptr;
    return Statement(statement);
}

// Another process may hold the file for a moment; wait that long before calling it unavailable.
constexpr int kBusyTimeoutMs = 2000;

CloudRecordResult Failure(std::string error) {
    return CloudRecordResult{CloudRecordResult::Status::Failed, std::move(error), false, {}};
}

}  // namespace

SqliteCloudRecordStore::SqliteCloudRecordStore(engine::World& world, const PlatformSettings& settings)
    : poster_(world) {
    calls_.SetClock(&world.GetClock());
    // Returning here leaves file_ empty, which Read and Write test so that they fail without
    // trying Start.
    if (settings.dataFolder.empty()) {
        engine::Log::Error("[cloud records] no data folder is set; every call fails");
        return;
    }
    std::error_code error;
    engine::PrivateFiles::MakeFolders(settings.PlatformFolder(), error);
    file_ = settings.PlatformFolder() / kDatabaseName;
    Start();
}

SqliteCloudRecordStore::~SqliteCloudRecordStore() {
    if (db_) sqlite3_close(db_);
}

// Tries Open at most twice. Only damage leads to the second try, after the bad file has been moved
// away so that Open can create a fresh one under the same name.
bool SqliteCloudRecordStore::Start() {
    std::string problem;
    bool damaged = false;
    if (Open(problem, damaged)) {
        reportedUnavailable_ = false;
        return true;
    }
    if (!damaged) {
        // Busy with another process or not reachable now: the records are fine; the next call tries again.
        if (!std::exchange(reportedUnavailable_, true))
            engine::Log::Error("[cloud records] " + file_.string() + " is unavailable (" + problem +
                               "); it is left as it is and opened again at the next call");
        return false;
    }
    std::error_code error;
    const auto aside = engine::DamagedFile::SetAside(file_, true, error);
    if (!aside) {
        if (!std::exchange(reportedUnavailable_, true))
            engine::Log::Error("[cloud records] " + file_.string() + " is damaged (" + problem +
                               ") and cannot be set aside (" + error.message() + "); every call fails");
        return false;
    }
    engine::Log::Error("[cloud records] " + file_.string() + " is damaged (" + problem + "); it is set aside as " +
                       aside->string() + " and a new one started");
    if (Open(problem, damaged)) return true;
    engine::Log::Error("[cloud records] cannot open " + file_.string() + " (" + problem + "); every call fails");
    return false;
}

// Success takes three steps: opening the file, creating the table if absent, and compiling the
// select. On failure db_ is closed and null again, so a later call can start over. Call it only
// while db_ is null, or the handle already held would be lost.
bool SqliteCloudRecordStore::Open(std::string& problem, bool& damaged) {
    damaged = false;
    // SQLite makes a new file 0644; made here first, it and its journals are the user's alone.
    engine::PrivateFiles::MakeFile(file_);
    int code = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code == SQLITE_OK) {
        // Set before the first statement, so that creating the table already waits for another
        // process's lock.
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        code = sqlite3_exec(db_, kCreate, nullptr, nullptr, nullptr);
    }
    if (code == SQLITE_OK) {
        // Proves the table has the columns this store reads.
        sqlite3_stmt* raw = nullptr;
        // CREATE TABLE IF NOT EXISTS accepts an existing table whatever its columns are; compiling
        // the query, without running it, exposes a mismatch.
        code = sqlite3_prepare_v2(db_, kSelect, -1, &raw, nullptr);
        sqlite3_finalize(raw);
    }
    if (code == SQLITE_OK) return true;
    // SQLite usually provides a handle even when opening fails, so the message has to be read
    // before the close below.
    problem = db_ ? sqlite3_errmsg(db_) : "cannot open";
    damaged = engine::DamagedFile::IsSqliteDamage(code, file_);
    sqlite3_close(db_);
    db_ = nullptr;
    return false;
}

// Holds a single outcome, so scripting again before the next call replaces it. A scripted success
// carries exists = false and no JSON.
void SqliteCloudRecordStore::ScriptNextCall(CloudRecordResult::Status status, std::string error) {
    next_ = CloudRecordResult{status, std::move(error), false, {}};
}

void SqliteCloudRecordStore::Answer(CloudRecordResult result, Done done) {
    // The closure owns both the result and the callback, since it runs after Set or Get has
    // returned.
    poster_.Post([result = std::move(result), done = std::move(done)] {
        if (done) done(result);
    });
}

void SqliteCloudRecordStore::Set(const std::string& path, const std::string& rawJson, Done done) {
    calls_.Record("Set", {{"path", path}});
    // The exchange takes the outcome and clears next_ together, so it serves one call only. It
    // comes before the path check, so even an invalid path gets the scripted answer.
    if (auto scripted = std::exchange(next_, std::nullopt)) return Answer(*scripted, std::move(done));
    Answer(Write(path, rawJson), std::move(done));
}

void SqliteCloudRecordStore::Get(const std::string& path, Done done) {
    calls_.Record("Get", {{"path", path}});
    if (auto scripted = std::exchange(next_, std::nullopt)) return Answer(*scripted, std::move(done));
    Answer(Read(path), std::move(done));
}

CloudRecordResult SqliteCloudRecordStore::Write(const std::string& path, const std::string& rawJson) {
    if (!IsValidPath(path)) return Failure("invalid record path");
    if (!engine::JsonText::Parse(rawJson)) return Failure("the value is not JSON");
    if (!db_ && (file_.empty() || !Start())) return Failure(kUnavailable);
    Statement statement = Prepare(db_, kUpsert);
    if (!statement) return Failure(sqlite3_errmsg(db_));
    // Parameters count from 1, unlike the result columns in Read, which count from 0.
    // SQLITE_TRANSIENT makes SQLite copy the text.
    sqlite3_bind_text(statement.get(), 1, path.data(), static_cast<int>(path.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(statement.get(), 2, rawJson.data(), static_cast<int>(rawJson.size()), SQLITE_TRANSIENT);
    // An upsert returns no rows, so SQLITE_DONE is its one success code. No transaction is opened
    // here, so this step also commits.
    if (sqlite3_step(statement.get()) != SQLITE_DONE) {
        std::string error = sqlite3_errmsg(db_);
        engine::Log::Error("[cloud records] write failed: " + error);
        return Failure(std::move(error));
    }
    return CloudRecordResult{};
}

CloudRecordResult SqliteCloudRecordStore::Read(const std::string& path) {
    if (!IsValidPath(path)) return Failure("invalid record path");
    if (!db_ && (file_.empty() || !Start())) return Failure(kUnavailable);
    Statement statement = Prepare(db_, kSelect);
    if (!statement) return Failure(sqlite3_errmsg(db_));
    sqlite3_bind_text(statement.get(), 1, path.data(), static_cast<int>(path.size()), SQLITE_TRANSIENT);
    const int step = sqlite3_step(statement.get());
    // The path is the primary key, so there is at most one row; finishing without one means the
    // record is missing, which is a success.
    if (step == SQLITE_DONE) return CloudRecordResult{};
    if (step != SQLITE_ROW) return Failure(sqlite3_errmsg(db_));
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    const int size = sqlite3_column_bytes(statement.get(), 0);
    CloudRecordResult result;
    result.exists = true;
    // The text belongs to the statement and is gone once that is finalized on return, so it is
    // copied into the result.
    result.json.assign(text ? text : "", text ? static_cast<std::size_t>(size) : 0);
    return result;
}

}  // namespace platform
