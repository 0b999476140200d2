#pragma once

// Preferences: ints, floats and strings by key, kept in SQLite at <data folder>/preferences.db, table
// `preferences` (key TEXT PRIMARY KEY, value, kind INTEGER; strings stored as text).
//
// - Reads come from memory; changes reach the database only at Save() and at the world's shutdown (the
//   normal quit), each time in one transaction with bound parameters. A crash loses what was not saved.
// - Encrypted values (SetEncrypted*/GetEncrypted*) are sealed with AES-256-GCM under a per-install key
//   kept in <data folder>/preferences.key (0600); their clear text never reaches the database. The
//   database and its journal are 0600 too.
// - A damaged database is moved aside (preferences.db.damaged, .damaged-2, ..., its journal beside it) and
//   a new one started, with one log line. One that is busy or cannot be opened now is left untouched and
//   the store works from memory for this run, as it does without a usable folder.
// - Without a readable key file, encrypted values read as absent and none are written for this run, so
//   the stored ones stay as they are.
// - A value read as another type than it was set answers the default, as does a missing key.
// Does not: share a database between processes, or watch it for outside changes.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "AesGcm.h"

struct sqlite3;

namespace engine {

class World;

// One per world as a service (World::Service<PreferenceStore>(), opened in Application's persistent
// data folder and saved at World::Shutdown), or made directly on a folder.
class PreferenceStore {
public:
    static constexpr const char* kDatabaseName = "preferences.db";
    static constexpr const char* kKeyFileName = "preferences.key";

    explicit PreferenceStore(World& world);
    explicit PreferenceStore(const std::filesystem::path& folder);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetString(std::string_view key, std::string_view value);

    int GetEncryptedInt(std::string_view key, int defaultValue = 0) const;
    void SetEncryptedInt(std::string_view key, int value);
    float GetEncryptedFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetEncryptedFloat(std::string_view key, float value);
    std::string GetEncryptedString(std::string_view key, std::string_view defaultValue = "") const;
    void SetEncryptedString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes every change since the last save in one transaction; false (with a log line) if it failed,
    // in which case the changes stay pending for the next save.
    bool Save();

    bool IsPersistent() const { return db_ != nullptr; }
    const std::filesystem::path& DatabasePath() const { return databasePath_; }

private:
    using Value = std::variant<int, float, std::string>;
    struct Entry {
        Value value;
        bool encrypted = false;
    };

    void Open(const std::filesystem::path& folder);
    // False when no database is open; `damaged` then says whether the file itself is at fault.
    bool TryOpen(std::string& problem, bool& damaged);
    int Check(std::string& problem);
    void MoveAside(const std::string& problem);
    int Load(std::string& problem);
    void Put(std::string_view key, Value value, bool encrypted);
    template <class T>
    std::optional<T> Read(std::string_view key, bool encrypted) const;
    const AesGcm::Bytes& Key();
    bool WriteChanges();

    World* world_ = nullptr;
    std::uint64_t shutdownHook_ = 0;
    std::filesystem::path folder_;
    std::filesystem::path databasePath_;
    sqlite3* db_ = nullptr;
    std::map<std::string, Entry, std::less<>> values_;
    std::set<std::string, std::less<>> changed_;  // set or deleted since the last save
    bool deleteAll_ = false;
    std::optional<AesGcm::Bytes> key_;
};

}  // namespace engine
