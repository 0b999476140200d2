/*
 * Turns a caller's name into a path under base_ and runs one file operation on it. Disk operations
 * on a name start at Resolve, which logs a refusal, so what follows in each method deals only with
 * the disk. They use the std::error_code forms of std::filesystem, hand writes to AtomicFile and
 * let PrivateFiles make folders. The object holds nothing but base_, so calls need no order and
 * each sees the disk as it is at that moment.
 */
#include "FileStore.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "AtomicFile.h"
#include "PrivateFiles.h"
#include "SafePath.h"
#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

template <class Container>
std::optional<Container> ReadWhole(const fs::path& path) {
    std::error_code error;
    // Opening a folder as a stream can succeed on POSIX and fail only when read, so whatever is
    // not a regular file is turned away first.
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    Container data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return data;
}

}  // namespace

FileStore::FileStore(fs::path base) : base_(std::move(base)) {}

std::optional<fs::path> FileStore::PathOf(std::string_view name) const { return SafePath::Join(base_, name); }

// The action is only wording for the log line, such as "move to"; it does not change which names
// are accepted.
std::optional<fs::path> FileStore::Resolve(std::string_view name, const char* action) const {
    auto path = PathOf(name);
    if (!path)
        Log::Error(std::string("[files] refused to ") + action +
                   " a name outside the data folder: " + std::string(name));
    return path;
}

bool FileStore::Exists(std::string_view name) const {
    auto path = Resolve(name, "check");
    std::error_code error;
    return path && fs::exists(*path, error);
}

bool FileStore::IsFolder(std::string_view name) const {
    auto path = Resolve(name, "check");
    std::error_code error;
    return path && fs::is_directory(*path, error);
}

std::optional<std::uintmax_t> FileStore::FileSize(std::string_view name) const {
    auto path = Resolve(name, "measure");
    if (!path) return std::nullopt;
    std::error_code error;
    const auto size = fs::file_size(*path, error);
    // On failure file_size returns the largest uintmax_t, so the error must be tested before the
    // number is used.
    if (error) return std::nullopt;
    return size;
}

std::optional<std::string> FileStore::ReadText(std::string_view name) const {
    auto path = Resolve(name, "read");
    if (!path) return std::nullopt;
    return ReadWhole<std::string>(*path);
}

std::optional<std::vector<std::uint8_t>> FileStore::ReadBytes(std::string_view name) const {
    auto path = Resolve(name, "read");
    if (!path) return std::nullopt;
    auto text = ReadWhole<std::string>(*path);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

bool FileStore::WriteText(std::string_view name, std::string_view text) const {
    auto path = Resolve(name, "write");
    return path && AtomicFile::Write(*path, text);
}

bool FileStore::WriteBytes(std::string_view name, std::span<const std::uint8_t> bytes) const {
    auto path = Resolve(name, "write");
    return path && AtomicFile::Write(*path, bytes);
}

bool FileStore::CreateFolder(std::string_view name) const {
    auto path = Resolve(name, "create");
    if (!path) return false;
    std::error_code error;
    PrivateFiles::MakeFolders(*path, error);
    if (error) Log::Error("[files] cannot create folder " + path->string() + ": " + error.message());
    // The disk gives the answer: a folder that was already there counts as success, while a file
    // of that name gives false.
    return fs::is_directory(*path, error);
}

bool FileStore::DeleteFile(std::string_view name) const {
    auto path = Resolve(name, "delete");
    if (!path) return false;
    std::error_code error;
    // fs::remove would also delete an empty folder, so folders are refused here.
    if (fs::is_directory(*path, error)) return false;
    fs::remove(*path, error);
    if (error) Log::Error("[files] cannot delete " + path->string() + ": " + error.message());
    // Removing a file that does not exist sets no error and so returns true.
    return !error;
}

bool FileStore::DeleteFolder(std::string_view name) const {
    auto path = Resolve(name, "delete");
    // Both "" and "." resolve to the base itself, so the resolved paths are compared rather than
    // the names.
    if (!path || *path == SafePath::Join(base_, "")) return false;
    std::error_code error;
    fs::remove_all(*path, error);
    if (error) Log::Error("[files] cannot delete folder " + path->string() + ": " + error.message());
    return !error;
}

bool FileStore::Move(std::string_view from, std::string_view to) const {
    auto source = Resolve(from, "move");
    auto target = Resolve(to, "move to");
    if (!source || !target) return false;
    std::error_code error;
    // rename needs the target's folder to exist. A failure here shows up as a failed rename,
    // because that call sets error anew.
    if (target->has_parent_path()) PrivateFiles::MakeFolders(target->parent_path(), error);
    fs::rename(*source, *target, error);
    if (error) Log::Error("[files] cannot move " + source->string() + ": " + error.message());
    return !error;
}

std::vector<std::string> FileStore::List(std::string_view folder, bool recursive) const {
    std::vector<std::string> names;
    auto root = Resolve(folder, "list");
    std::error_code error;
    if (!root || !fs::is_directory(*root, error)) return names;
    auto add = [&](const fs::directory_entry& entry) {
        // Names use "/" and start below root: with root /data/a, the file /data/a/b/c.txt is
        // listed as "b/c.txt".
        if (entry.is_regular_file(error)) names.push_back(entry.path().lexically_relative(*root).generic_string());
    };
    if (recursive) {
        // An error while stepping ends the walk, and the names gathered so far are still returned.
        for (auto it = fs::recursive_directory_iterator(*root, error);
             !error && it != fs::recursive_directory_iterator(); it.increment(error))
            add(*it);
    } else {
        for (auto it = fs::directory_iterator(*root, error); !error && it != fs::directory_iterator();
             it.increment(error))
            add(*it);
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::uintmax_t> FileStore::FreeSpace() const {
    std::error_code error;
    const auto info = fs::space(base_, error);
    if (error) {
        Log::Error("[files] cannot read free space of " + base_.string() + ": " + error.message());
        return std::nullopt;
    }
    // available, unlike free, leaves out blocks that the system reserves for privileged processes.
    return info.available;
}

}  // namespace engine
