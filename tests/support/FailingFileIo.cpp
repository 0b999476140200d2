/*
 * Passes writes on to the real file layer until the byte budget is spent, then fails them with the
 * chosen errno.
 */
#include "FailingFileIo.h"

#include <algorithm>

namespace testsupport {

ssize_t FailingFileIo::Write(int fd, const void* data, std::size_t size) {
    if (left_ == 0) {
        errno = error_;
        return -1;
    }
    // With 10 bytes left, a 16-byte write is cut to 10; the next one fails.
    const std::size_t now = std::min(size, left_);
    const ssize_t written = engine::FileIo::Write(fd, data, now);
    if (written > 0) {
        left_ -= static_cast<std::size_t>(written);
        written_ += static_cast<std::size_t>(written);
    }
    return written;
}

}  // namespace testsupport
