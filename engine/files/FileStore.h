#pragma once

// Files module: the app's own files under the persistent data folder. Names are checked (SafePath), every
// write is atomic (AtomicFile: temporary file, flush, rename, flush of the folder), and a failing disk gives
// one log line and a false or empty result, never an exception. Not here: the preference store
// (engine/storage), file formats of the app. Reads no switches; the data folder comes from the caller.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The app's files under one base folder (the persistent data folder). Every name is relative to the base and
// goes through SafePath; a refused name or a failing disk gives one log line and an empty or false result.
// Writes are atomic (AtomicFile) and create the missing parent folders.
class FileStore {
public:
    explicit FileStore(std::filesystem::path base);

    const std::filesystem::path& Base() const { return base_; }
    // The full path of a name, or empty when the name would leave the base.
    std::optional<std::filesystem::path> PathOf(std::string_view name) const;

    bool Exists(std::string_view name) const;
    bool IsFolder(std::string_view name) const;
    std::optional<std::uintmax_t> FileSize(std::string_view name) const;
    std::optional<std::string> ReadText(std::string_view name) const;
    std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view name) const;
    bool WriteText(std::string_view name, std::string_view text) const;
    bool WriteBytes(std::string_view name, std::span<const std::uint8_t> bytes) const;
    bool CreateFolder(std::string_view name) const;  // with its parents
    bool DeleteFile(std::string_view name) const;    // true when the file is gone afterwards
    bool DeleteFolder(std::string_view name) const;  // with everything in it; never the base itself
    bool Move(std::string_view from, std::string_view to) const;
    // Files under a folder, as names relative to that folder, sorted; recursive descends into subfolders.
    std::vector<std::string> List(std::string_view folder, bool recursive) const;
    // Bytes free for the app on the base folder's disk.
    std::optional<std::uintmax_t> FreeSpace() const;

private:
    std::optional<std::filesystem::path> Resolve(std::string_view name, const char* action) const;

    std::filesystem::path base_;
};

}  // namespace engine
