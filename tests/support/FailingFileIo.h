#pragma once

#include <cerrno>
#include <cstddef>

#include "engine/files/FileIo.h"

namespace testsupport {

// A disk that fills up: writes succeed for the first `bytesBeforeFailure` bytes, then fail with `error`
// (ENOSPC by default), as a real full disk does part-way through a file.
class FailingFileIo : public engine::FileIo {
public:
    explicit FailingFileIo(std::size_t bytesBeforeFailure, int error = ENOSPC)
        : left_(bytesBeforeFailure), error_(error) {}

    ssize_t Write(int fd, const void* data, std::size_t size) override;
    std::size_t Written() const { return written_; }

private:
    std::size_t left_;
    int error_;
    std::size_t written_ = 0;
};

}  // namespace testsupport
