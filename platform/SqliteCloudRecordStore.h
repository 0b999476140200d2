#pragma once

#include <optional>
#include <string>

#include "CloudRecordStore.h"
#include "MainThreadPoster.h"
#include "PlatformSettings.h"

struct sqlite3;

namespace platform {

// The desktop's cloud records: SQLite at <data>/platform/cloud_records.db, table records (path TEXT PRIMARY
// KEY, value TEXT), statements with bound parameters only. A write is on disk before its answer is
// posted, so a record survives a restart. Paths are checked (IsValidPath) and values must be JSON. A
// damaged database is set aside with one log line and a new one started; without a usable one every call
// fails with a message. The next call's outcome can be scripted (cancelled or failed).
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
    bool Open(const std::filesystem::path& file);
    CloudRecordResult Write(const std::string& path, const std::string& rawJson);
    CloudRecordResult Read(const std::string& path);
    void Answer(CloudRecordResult result, Done done);

    MainThreadPoster poster_;
    sqlite3* db_ = nullptr;
    std::optional<CloudRecordResult> next_;
};

}  // namespace platform
