#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "FileIo.h"

namespace engine {

// A file written whole or not at all: the bytes go to a temporary file beside the target
// (`<target>.tmp-XXXXXX`, 0600), which is flushed, renamed over the target and followed by a flush of the
// folder. Until Commit the old file stays as it was; a failed or abandoned write removes the temporary file.
// Errors read "disk full" when the disk is full, so callers can tell the user why.
// A kill leaves the temporary file behind. The writer holds an exclusive flock on it from just after it is
// made until after the rename, so a temporary file whose lock is free belongs to no live writer, in this
// process or another; RemoveIfStale removes those, once they are also a minute old (the lock is taken a
// moment after the file is made).
class AtomicFile {
public:
    explicit AtomicFile(std::filesystem::path target, FileIo& io = FileIo::System());
    ~AtomicFile();  // discards an uncommitted write
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool Open();
    bool Append(const void* data, std::size_t size);
    bool Commit();
    void Discard();

    const std::filesystem::path& Target() const { return target_; }
    const std::string& ErrorText() const { return errorText_; }

    // Open, Append and Commit in one; logs one line on failure.
    static bool Write(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                      FileIo& io = FileIo::System());
    static bool Write(const std::filesystem::path& target, std::string_view text, FileIo& io = FileIo::System());

    // A file name of the form `<name>.tmp-XXXXXX` (six letters or digits), as Open makes them.
    static bool IsTemporaryName(std::string_view fileName);
    // Removes a temporary file left by a writer that is gone: no one holds its lock and it has not changed
    // for kStaleAfterSeconds. True when it was removed.
    static bool RemoveIfStale(const std::filesystem::path& temporary);
    static constexpr int kStaleAfterSeconds = 60;

private:
    bool Fail(const char* step);

    std::filesystem::path target_;
    FileIo& io_;
    std::string tempPath_;
    int fd_ = -1;
    std::string errorText_;
};

}  // namespace engine
