/*
 * Forwards straight to the POSIX calls with no retry, so a short write or EINTR is the caller's to
 * handle.
 */
#include "FileIo.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

namespace engine {

// mkostemp fills in the XXXXXX in place, so pattern then holds the created file's name.
int FileIo::CreateTemp(std::string& pattern) { return mkostemp(pattern.data(), O_CLOEXEC); }

ssize_t FileIo::Write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }

int FileIo::Sync(int fd) { return ::fsync(fd); }

int FileIo::Close(int fd) { return ::close(fd); }

int FileIo::Rename(const char* from, const char* to) { return ::rename(from, to); }

FileIo& FileIo::System() {
    static FileIo io;
    return io;
}

}  // namespace engine
