/*
 * Moves an unreadable file out of the way by renaming it, and decides from an SQLite result code
 * whether a file is in that state.
 */
#include "DamagedFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace engine {
namespace {

constexpr int kDamageCodes[] = {SQLITE_NOTADB, SQLITE_CORRUPT, SQLITE_FORMAT, SQLITE_ERROR};

std::string JournalOf(const std::filesystem::path& file) { return file.string() + "-journal"; }

}  // namespace

std::filesystem::path DamagedFile::AsideName(const std::filesystem::path& file) {
    std::filesystem::path aside = file.string() + ".damaged";
    std::error_code error;
    // Links are not followed, so a dangling link also counts as a taken name. With .damaged and
    // .damaged-2 present, the result is .damaged-3.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, error)); ++n) {
        aside = file.string() + ".damaged-" + std::to_string(n);
    }
    return aside;
}

std::optional<std::filesystem::path> DamagedFile::SetAside(const std::filesystem::path& file, bool withJournal,
                                                           std::error_code& error) {
    const auto aside = AsideName(file);
    std::filesystem::rename(file, aside, error);
    if (error) return std::nullopt;
    if (withJournal) {
        std::error_code noJournal;
        // The journal is named after the new file, where SQLite would look for it. Its absence is
        // no failure, so `error` stays clear.
        std::filesystem::rename(JournalOf(file), JournalOf(aside), noJournal);
    }
    return aside;
}

bool DamagedFile::IsSqliteDamage(int code, const std::filesystem::path& file) {
    // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX, 779, gives 11,
    // SQLITE_CORRUPT.
    const int primary = code & 0xff;
    if (std::ranges::find(kDamageCodes, primary) != std::end(kDamageCodes)) return true;
    std::error_code error;
    const auto status = std::filesystem::symlink_status(file, error);
    return primary == SQLITE_CANTOPEN && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

}  // namespace engine
