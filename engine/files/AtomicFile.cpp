#include "AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>
#include <utility>

#include "PrivateFiles.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

AtomicFile::AtomicFile(std::filesystem::path target, FileIo& io) : target_(std::move(target)), io_(io) {}

AtomicFile::~AtomicFile() { Discard(); }

bool AtomicFile::Fail(const char* step) {
    const int error = errno;
    errorText_ = error == ENOSPC ? std::string("disk full (") + std::strerror(error) + ")"
                                 : std::string(step) + " failed: " + std::strerror(error);
    Discard();
    return false;
}

bool AtomicFile::Open() {
    Discard();
    errorText_.clear();
    std::error_code ignored;
    if (target_.has_parent_path()) PrivateFiles::MakeFolders(target_.parent_path(), ignored);
    tempPath_ = target_.string() + ".tmp-XXXXXX";
    fd_ = io_.CreateTemp(tempPath_);
    if (fd_ < 0) {
        tempPath_.clear();
        return Fail("create");
    }
    // Marks the file as being written; a sweep at start only removes temporaries whose lock is free.
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
    return true;
}

bool AtomicFile::Append(const void* data, std::size_t size) {
    if (fd_ < 0) {
        if (errorText_.empty()) errorText_ = "write to a file that is not open";
        return false;
    }
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = io_.Write(fd_, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = ENOSPC;
            return Fail("write");
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool AtomicFile::Commit() {
    if (fd_ < 0) {
        if (errorText_.empty()) errorText_ = "commit of a file that is not open";
        return false;
    }
    if (io_.Sync(fd_) != 0) return Fail("flush");
    // Renamed while still open, so the lock covers the temporary file until it has its final name.
    if (io_.Rename(tempPath_.c_str(), target_.c_str()) != 0) return Fail("rename");
    tempPath_.clear();
    // The bytes were flushed before the rename, and the target already holds them: a late close error
    // changes nothing on the disk, so it must not report the write as failed.
    io_.Close(std::exchange(fd_, -1));
    SyncFolder(target_.parent_path());
    return true;
}

void AtomicFile::Discard() {
    // Removed before the close gives up the lock, so no sweep ever sees it unlocked.
    if (!tempPath_.empty()) ::unlink(tempPath_.c_str());
    tempPath_.clear();
    if (fd_ >= 0) io_.Close(std::exchange(fd_, -1));
}

bool AtomicFile::IsTemporaryName(std::string_view fileName) {
    constexpr std::string_view kMark = ".tmp-";
    constexpr std::size_t kRandom = 6;
    if (fileName.size() <= kMark.size() + kRandom) return false;
    const std::string_view random = fileName.substr(fileName.size() - kRandom);
    for (const char c : random) {
        if (!(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9')) return false;
    }
    return fileName.substr(fileName.size() - kRandom - kMark.size(), kMark.size()) == kMark;
}

bool AtomicFile::RemoveIfStale(const std::filesystem::path& temporary) {
    const int fd = ::open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    bool removed = false;
    struct stat opened {};
    struct stat named {};
    // The lock is held while checking that the name still means the file opened, then while removing it.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
        ::lstat(temporary.c_str(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
        const auto now =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        if (now - opened.st_mtim.tv_sec >= kStaleAfterSeconds) removed = ::unlink(temporary.c_str()) == 0;
    }
    ::close(fd);
    return removed;
}

bool AtomicFile::Write(const std::filesystem::path& target, std::span<const std::uint8_t> bytes, FileIo& io) {
    AtomicFile file(target, io);
    if (file.Open() && file.Append(bytes.data(), bytes.size()) && file.Commit()) return true;
    Log::Error("[files] cannot write " + target.string() + ": " + file.ErrorText());
    return false;
}

bool AtomicFile::Write(const std::filesystem::path& target, std::string_view text, FileIo& io) {
    return Write(target, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), io);
}

}  // namespace engine
