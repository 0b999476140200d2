/*
 * Gives new folders and files their owner-only mode in the creating call itself, so they are at no
 * moment open to others, and takes shared bits off existing ones. Failures come back as a bool or
 * a std::error_code; nothing is logged here.
 */
#include "PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace engine {
namespace {

constexpr mode_t kFolderMode = S_IRWXU;
constexpr mode_t kFileMode = S_IRUSR | S_IWUSR;

}  // namespace

bool PrivateFiles::MakeFolders(const std::filesystem::path& folder, std::error_code& error) {
    error.clear();
    if (folder.empty() || std::filesystem::is_directory(folder, error)) return true;
    error.clear();
    const auto parent = folder.parent_path();
    // Climbs to the nearest existing folder and makes the missing ones on the way back. The root
    // is its own parent, so parent != folder ends the climb.
    if (!parent.empty() && parent != folder && !MakeFolders(parent, error)) return false;
    if (::mkdir(folder.c_str(), kFolderMode) == 0) return true;
    // Saved at once, since the is_directory call below may change errno.
    const int failure = errno;
    // Made meanwhile by another writer: as good as made here.
    if (failure == EEXIST && std::filesystem::is_directory(folder, error)) return true;
    error = std::error_code(failure, std::generic_category());
    return false;
}

bool PrivateFiles::MakeFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
    if (fd >= 0) return ::close(fd) == 0;
    // O_EXCL fails with EEXIST for whatever is already there, a link included, and that counts as
    // success.
    return errno == EEXIST;
}

bool PrivateFiles::Append(const std::filesystem::path& file, std::string_view bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, kFileMode);
    if (fd < 0) return false;
    bool ok = true;
    while (ok && !bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        ok = written > 0;
        // write may take only part of the bytes, so the loop goes on with the rest.
        if (ok) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::close(fd) == 0 && ok;
}

void PrivateFiles::Narrow(const std::filesystem::path& path, std::error_code& error) {
    namespace fs = std::filesystem;
    // symlink_status describes the link itself, not its target.
    const auto status = fs::symlink_status(path, error);
    if (error || fs::is_symlink(status)) return;
    constexpr auto shared = fs::perms::group_all | fs::perms::others_all;
    if ((status.permissions() & shared) == fs::perms::none) return;
    fs::permissions(path, shared, fs::perm_options::remove, error);
}

}  // namespace engine
