#pragma once

// Setting aside a stored file that can no longer be read, so a fresh one can start while the old
// bytes stay on disk for a later recovery. Copies are named <file>.damaged, .damaged-2, ...; an
// earlier copy is never replaced.

#include <filesystem>
#include <optional>
#include <system_error>

namespace engine {

class DamagedFile {
public:
    // The first free name of <file>.damaged, .damaged-2, ...
    static std::filesystem::path AsideName(const std::filesystem::path& file);

    // Renames `file` to its free aside name, and its SQLite journal (<file>-journal) beside it when
    // asked: the journal may hold the last transaction a recovery needs. The new name, or nothing
    // with the reason in `error`.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file, bool withJournal,
                                                         std::error_code& error);

    // Whether an SQLite result code says `file` itself is not a usable database: not a database,
    // corrupt, of a foreign format, holding a table of another shape (SQLITE_ERROR), or something
    // other than a regular file in its place. Busy, locked, read-only or out-of-memory answers may
    // pass, so they never count.
    static bool IsSqliteDamage(int code, const std::filesystem::path& file);
};

}  // namespace engine
