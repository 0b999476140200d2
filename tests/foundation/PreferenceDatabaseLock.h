#pragma once

#include <sqlite3.h>

#include <filesystem>

#include "engine/storage/PreferenceStore.h"

namespace testsupport {

// Holds a data folder's preference database locked from a second connection, as another process could,
// so the store's next flush fails once its busy wait is over.
class PreferenceDatabaseLock {
public:
    explicit PreferenceDatabaseLock(const std::filesystem::path& dataFolder) {
        const auto database = dataFolder / engine::PreferenceStore::kDatabaseName;
        if (sqlite3_open(database.c_str(), &db_) == SQLITE_OK) {
            locked_ = sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
        }
    }
    ~PreferenceDatabaseLock() { Release(); }
    PreferenceDatabaseLock(const PreferenceDatabaseLock&) = delete;
    PreferenceDatabaseLock& operator=(const PreferenceDatabaseLock&) = delete;

    bool Locked() const { return locked_; }
    void Release() {
        if (db_) {
            if (locked_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(db_);
        }
        db_ = nullptr;
        locked_ = false;
    }

private:
    sqlite3* db_ = nullptr;
    bool locked_ = false;
};

}  // namespace testsupport
