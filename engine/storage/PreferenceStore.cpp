#include "PreferenceStore.h"

#include <sqlite3.h>

#include <charconv>
#include <memory>
#include <system_error>

#include "DamagedFile.h"
#include "InstallKey.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/files/PrivateFiles.h"

namespace engine {
namespace {

// The kind column: how `value` is to be read.
enum Kind : int { kInt = 0, kFloat = 1, kString = 2, kSealed = 3 };

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value, kind INTEGER NOT NULL DEFAULT 2)";

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return nullptr;
    return Statement(statement);
}

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

std::string ErrorOf(sqlite3* db) { return db ? sqlite3_errmsg(db) : "cannot open"; }

std::string FloatText(float value) {
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// Sealed payloads carry their type: 'i', 'f' or 's', then the value as text.
std::string Encode(const std::variant<int, float, std::string>& value) {
    if (auto* i = std::get_if<int>(&value)) return "i" + std::to_string(*i);
    if (auto* f = std::get_if<float>(&value)) return "f" + FloatText(*f);
    return "s" + std::get<std::string>(value);
}

std::optional<std::variant<int, float, std::string>> Decode(const std::string& text) {
    if (text.empty()) return std::nullopt;
    const char* first = text.data() + 1;
    const char* last = text.data() + text.size();
    switch (text[0]) {
        case 'i': {
            int i = 0;
            if (std::from_chars(first, last, i).ec != std::errc{}) return std::nullopt;
            return i;
        }
        case 'f': {
            float f = 0;
            if (std::from_chars(first, last, f).ec != std::errc{}) return std::nullopt;
            return f;
        }
        case 's':
            return text.substr(1);
        default:
            return std::nullopt;
    }
}

}  // namespace

PreferenceStore::PreferenceStore(World& world) : world_(&world) {
    const auto& folder = world.Service<Application>().PersistentDataPath();
    if (folder.empty()) {
        Log::Error("preferences: no persistent data folder is set; preferences are kept in memory only");
    } else {
        Open(folder);
    }
    // The normal quit saves after every object's hooks, so what they store on the way out is kept.
    shutdownHook_ = world.AddShutdownHook([this] { Save(); });
}

PreferenceStore::PreferenceStore(const std::filesystem::path& folder) { Open(folder); }

PreferenceStore::~PreferenceStore() {
    if (world_) world_->RemoveShutdownHook(shutdownHook_);
    if (db_) sqlite3_close(db_);
}

void PreferenceStore::Open(const std::filesystem::path& folder) {
    folder_ = folder;
    databasePath_ = folder / kDatabaseName;
    std::error_code error;
    PrivateFiles::MakeFolders(folder, error);
    std::string problem;
    bool damaged = false;
    if (TryOpen(problem, damaged)) return;
    if (!damaged) {
        // Busy with another writer or not reachable now: the stored values are fine and stay untouched.
        Log::Error("preferences: " + databasePath_.string() + " is unavailable (" + problem +
                   "); it is left as it is and preferences are kept in memory only for this run");
        return;
    }
    MoveAside(problem);
    if (!TryOpen(problem, damaged)) {
        Log::Error("preferences: cannot start a new database at " + databasePath_.string() + " (" + problem +
                   "); preferences are kept in memory only");
    }
}

bool PreferenceStore::TryOpen(std::string& problem, bool& damaged) {
    values_.clear();
    problem.clear();
    damaged = false;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_FULLMUTEX;
    // SQLite makes a new file 0644 and its journals like it; made here first, they are all the user's alone.
    PrivateFiles::MakeFile(databasePath_);
    int code = sqlite3_open_v2(databasePath_.c_str(), &db_, flags, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_busy_timeout(db_, 2000);
        // Freed pages are zeroed, so a value once stored in clear and then encrypted leaves no trace.
        Exec(db_, "PRAGMA secure_delete = ON");
        code = Check(problem);
    }
    if (code == SQLITE_OK) code = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) code = Load(problem);
    if (code == SQLITE_OK) return true;
    if (problem.empty()) problem = ErrorOf(db_);
    damaged = DamagedFile::IsSqliteDamage(code, databasePath_);
    sqlite3_close(db_);
    db_ = nullptr;
    values_.clear();
    return false;
}

int PreferenceStore::Check(std::string& problem) {
    // A damaged file answers "not a database" or a list of problems here rather than "ok".
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &raw, nullptr);
    Statement check(raw);
    if (code != SQLITE_OK) return code;
    code = sqlite3_step(check.get());
    if (code != SQLITE_ROW) return code;
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (verdict && std::string_view(verdict) == "ok") return SQLITE_OK;
    problem = verdict ? verdict : "no verdict";
    return SQLITE_CORRUPT;
}

void PreferenceStore::MoveAside(const std::string& problem) {
    std::error_code error;
    const auto aside = DamagedFile::SetAside(databasePath_, true, error);
    if (!aside) {
        // Renaming failed (the folder may be read-only); the retry then reports.
        Log::Error("preferences: " + databasePath_.string() + " is damaged or unreadable (" + problem +
                   ") and cannot be moved aside (" + error.message() + ")");
        return;
    }
    Log::Error("preferences: " + databasePath_.string() + " is damaged or unreadable (" + problem + "); moved to " +
               aside->string() + " and started a new one");
}

int PreferenceStore::Load(std::string& problem) {
    sqlite3_stmt* raw = nullptr;
    const int prepared = sqlite3_prepare_v2(db_, "SELECT key, value, kind FROM preferences", -1, &raw, nullptr);
    Statement select(raw);
    if (prepared != SQLITE_OK) {
        problem = ErrorOf(db_);
        return prepared;
    }
    int unreadable = 0;
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* row = select.get();
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        if (!keyText) {
            ++unreadable;
            continue;
        }
        std::string key(keyText, static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
        const int type = sqlite3_column_type(row, 1);
        switch (sqlite3_column_int(row, 2)) {
            case kInt:
                if (type != SQLITE_INTEGER) break;
                values_[key] = Entry{static_cast<int>(sqlite3_column_int64(row, 1)), false};
                continue;
            case kFloat:
                if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) break;
                values_[key] = Entry{static_cast<float>(sqlite3_column_double(row, 1)), false};
                continue;
            case kString: {
                if (type != SQLITE_TEXT) break;
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
                values_[key] = Entry{std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 1))), false};
                continue;
            }
            case kSealed: {
                if (type != SQLITE_BLOB) break;
                const auto* blob = static_cast<const std::uint8_t*>(sqlite3_column_blob(row, 1));
                AesGcm::Bytes sealed(blob, blob + sqlite3_column_bytes(row, 1));
                auto opened = AesGcm::Open(Key(), sealed, key);
                auto value = opened ? Decode(*opened) : std::nullopt;
                if (!value) break;
                values_[key] = Entry{std::move(*value), true};
                continue;
            }
            default:
                break;
        }
        ++unreadable;
    }
    if (rc != SQLITE_DONE) {
        problem = ErrorOf(db_);
        return rc;
    }
    if (unreadable > 0) {
        Log::Warning("preferences: " + std::to_string(unreadable) +
                     " stored value(s) cannot be read (wrong type or key); they read as absent");
    }
    return SQLITE_OK;
}

const AesGcm::Bytes& PreferenceStore::Key() {
    if (!key_) key_ = folder_.empty() ? AesGcm::NewKey() : InstallKey::LoadOrCreate(folder_ / kKeyFileName);
    return *key_;
}

void PreferenceStore::Put(std::string_view key, Value value, bool encrypted) {
    auto it = values_.find(key);
    if (it == values_.end()) it = values_.emplace(std::string(key), Entry{}).first;
    it->second = Entry{std::move(value), encrypted};
    changed_.emplace(key);
}

template <class T>
std::optional<T> PreferenceStore::Read(std::string_view key, bool encrypted) const {
    auto it = values_.find(key);
    if (it == values_.end() || it->second.encrypted != encrypted) return std::nullopt;
    if (auto* value = std::get_if<T>(&it->second.value)) return *value;
    return std::nullopt;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    return Read<int>(key, false).value_or(defaultValue);
}
void PreferenceStore::SetInt(std::string_view key, int value) { Put(key, value, false); }
float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return Read<float>(key, false).value_or(defaultValue);
}
void PreferenceStore::SetFloat(std::string_view key, float value) { Put(key, value, false); }
std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return Read<std::string>(key, false).value_or(std::string(defaultValue));
}
void PreferenceStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value), false); }

int PreferenceStore::GetEncryptedInt(std::string_view key, int defaultValue) const {
    return Read<int>(key, true).value_or(defaultValue);
}
void PreferenceStore::SetEncryptedInt(std::string_view key, int value) { Put(key, value, true); }
float PreferenceStore::GetEncryptedFloat(std::string_view key, float defaultValue) const {
    return Read<float>(key, true).value_or(defaultValue);
}
void PreferenceStore::SetEncryptedFloat(std::string_view key, float value) { Put(key, value, true); }
std::string PreferenceStore::GetEncryptedString(std::string_view key, std::string_view defaultValue) const {
    return Read<std::string>(key, true).value_or(std::string(defaultValue));
}
void PreferenceStore::SetEncryptedString(std::string_view key, std::string_view value) {
    Put(key, std::string(value), true);
}

bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PreferenceStore::DeleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
    changed_.emplace(key);
}

void PreferenceStore::DeleteAll() {
    values_.clear();
    changed_.clear();
    deleteAll_ = true;
}

bool PreferenceStore::Save() {
    if (!db_) return false;
    if (!deleteAll_ && changed_.empty()) return true;
    if (!WriteChanges()) {
        // Read before the rollback, whose own message ("cannot rollback - no transaction is active", when the
        // failure already ended the transaction) would replace the cause.
        const std::string cause = ErrorOf(db_);
        Exec(db_, "ROLLBACK");
        Log::Error("preferences: saving to " + databasePath_.string() + " failed (" + cause +
                   "); the changes stay pending");
        return false;
    }
    changed_.clear();
    deleteAll_ = false;
    return true;
}

bool PreferenceStore::WriteChanges() {
    if (!Exec(db_, "BEGIN IMMEDIATE")) return false;
    if (deleteAll_ && !Exec(db_, "DELETE FROM preferences")) return false;
    Statement upsert = Prepare(db_, "INSERT OR REPLACE INTO preferences (key, value, kind) VALUES (?1, ?2, ?3)");
    Statement remove = Prepare(db_, "DELETE FROM preferences WHERE key = ?1");
    if (!upsert || !remove) return false;
    for (const std::string& key : changed_) {
        auto it = values_.find(key);
        sqlite3_stmt* statement = it == values_.end() ? remove.get() : upsert.get();
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (it != values_.end()) {
            const Entry& entry = it->second;
            if (entry.encrypted) {
                auto sealed = AesGcm::Seal(Key(), Encode(entry.value), key);
                if (!sealed) {
                    // Never the clear text instead: the value stays in memory for this run only.
                    Log::Error("preferences: '" + key + "' cannot be encrypted; it is not stored");
                    continue;
                }
                sqlite3_bind_blob(statement, 2, sealed->data(), static_cast<int>(sealed->size()), SQLITE_TRANSIENT);
                sqlite3_bind_int(statement, 3, kSealed);
            } else if (auto* i = std::get_if<int>(&entry.value)) {
                sqlite3_bind_int(statement, 2, *i);
                sqlite3_bind_int(statement, 3, kInt);
            } else if (auto* f = std::get_if<float>(&entry.value)) {
                sqlite3_bind_double(statement, 2, *f);
                sqlite3_bind_int(statement, 3, kFloat);
            } else {
                const auto& text = std::get<std::string>(entry.value);
                sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
                sqlite3_bind_int(statement, 3, kString);
            }
        }
        if (sqlite3_step(statement) != SQLITE_DONE) return false;
    }
    return Exec(db_, "COMMIT");
}

}  // namespace engine
