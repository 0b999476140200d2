#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace engine {

// The few system calls an atomic write makes, behind a seam so tests can make a write fail part-way
// (a full disk) and check that the old file survives. Each returns what the POSIX call returns and leaves
// errno set on failure.
class FileIo {
public:
    virtual ~FileIo() = default;
    virtual int CreateTemp(std::string& pattern);  // mkostemp: pattern ends in XXXXXX
    virtual ssize_t Write(int fd, const void* data, std::size_t size);
    virtual int Sync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const char* from, const char* to);

    static FileIo& System();
};

}  // namespace engine
