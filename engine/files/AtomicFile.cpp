#include "AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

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
    if (target_.has_parent_path()) std::filesystem::create_directories(target_.parent_path(), ignored);
    tempPath_ = target_.string() + ".tmp-XXXXXX";
    fd_ = io_.CreateTemp(tempPath_);
    if (fd_ < 0) {
        tempPath_.clear();
        return Fail("create");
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
    const int fd = std::exchange(fd_, -1);
    if (io_.Close(fd) != 0) return Fail("close");
    if (io_.Rename(tempPath_.c_str(), target_.c_str()) != 0) return Fail("rename");
    tempPath_.clear();
    SyncFolder(target_.parent_path());
    return true;
}

void AtomicFile::Discard() {
    if (fd_ >= 0) io_.Close(std::exchange(fd_, -1));
    if (!tempPath_.empty()) ::unlink(tempPath_.c_str());
    tempPath_.clear();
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
