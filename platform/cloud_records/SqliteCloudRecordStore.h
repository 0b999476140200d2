#pragma once

#include <optional>
#include <string>

#include "CloudRecordStore.h"
#include "platform/support/MainThreadPoster.h"
#include "platform/PlatformSettings.h"

struct sqlite3;

namespace platform {

// The desktop's cloud records: SQLite at <data>/platform/cloud_records.db, table records (path TEXT PRIMARY
// KEY, value TEXT), statements with bound parameters only. A write is on disk before its answer is
// posted, so a record survives a restart. Paths are checked (IsValidPath) and values must be JSON. A
// damaged database is set aside (.damaged, .damaged-2, ...) with one log line and a new one started; one
// that is busy or cannot be opened now is left alone and opened again at the next call. Without a usable
// one every call fails with a message. The next call's outcome can be scripted (cancelled or failed).
class SqliteCloudRecordStore : public CloudRecordStore {
public:
    static constexpr const char* kDatabaseName = "cloud_records.db";

    SqliteCloudRecordStore(engine::World& world, const PlatformSettings& settings);
    ~SqliteCloudRecordStore() override;
    SqliteCloudRecordStore(const SqliteCloudRecordStore&) = delete;
    SqliteCloudRecordStore& operator=(const SqliteCloudRecordStore&) = delete;

    void Set(const std::string& path, const std::string& rawJson, Done done) override;
    void Get(const std::string& path, Done done) override;

    // Scripting: the next call ends so instead of touching the database.
    void ScriptNextCall(CloudRecordResult::Status status, std::string error = {});
    bool IsOpen() const { return db_ != nullptr; }

private:
    // Opens the database, setting a damaged one aside; false while none is usable.
    bool Start();
    // False when nothing is open; `damaged` then says whether the file itself is at fault.
    bool Open(std::string& problem, bool& damaged);
    CloudRecordResult Write(const std::string& path, const std::string& rawJson);
    CloudRecordResult Read(const std::string& path);
    void Answer(CloudRecordResult result, Done done);

    MainThreadPoster poster_;
    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    bool reportedUnavailable_ = false;  // one log line per spell of unavailability
    std::optional<CloudRecordResult> next_;
};

}  // namespace platform
