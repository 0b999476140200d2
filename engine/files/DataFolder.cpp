/*
 * Creates a folder, then walks its tree once, deleting temporary files that AtomicFile finds stale
 * and passing other regular files and directories to PrivateFiles::Narrow. Only a failed creation
 * returns early, before ready is set.
 */
#include "DataFolder.h"

#include <string>
#include <system_error>

#include "AtomicFile.h"
#include "PrivateFiles.h"
#include "engine/core/Log.h"

namespace engine {

DataFolder::Report DataFolder::Prepare(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    Report report;
    std::error_code error;
    if (!PrivateFiles::MakeFolders(folder, error)) {
        Log::Error("cannot create the folder " + folder.string() + ": " + error.message());
        return report;
    }
    report.ready = true;
    // An error here does not stop the walk, because constructing the iterator overwrites it.
    PrivateFiles::Narrow(folder, error);
    // A folder that cannot be read is skipped, not the whole walk: what can be tidied is.
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        // Kept apart from the walk's own error, so one bad entry does not end the loop.
        std::error_code entryError;
        // Does not follow links, so nothing a link points to is touched.
        const fs::file_status status = it->symlink_status(entryError);
        if (entryError || fs::is_symlink(status)) continue;
        // A temporary file still locked or changed under a minute ago stays, and is narrowed
        // below.
        if (fs::is_regular_file(status) && AtomicFile::IsTemporaryName(it->path().filename().native()) &&
            AtomicFile::RemoveIfStale(it->path())) {
            ++report.removed;
            continue;
        }
        if (fs::is_regular_file(status) || fs::is_directory(status)) PrivateFiles::Narrow(it->path(), entryError);
    }
    if (report.removed > 0) {
        Log::Info("[files] removed " + std::to_string(report.removed) + " temporary file" +
                  (report.removed == 1 ? "" : "s") + " an interrupted write left in " + folder.string());
    }
    return report;
}

}  // namespace engine
