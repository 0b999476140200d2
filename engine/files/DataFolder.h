#pragma once

#include <cstddef>
#include <filesystem>

namespace engine {

// Readies the persistent data folder at start: made when missing, and it and everything in it made the
// user's alone (folders 0700, files 0600; earlier versions left them readable to others). Temporary files
// of atomic writes that a kill left behind are removed, when stale (AtomicFile::RemoveIfStale: no writer
// holds them and they are a minute old), so a write still running in another process keeps its own.
// Links are neither followed nor changed.
class DataFolder {
public:
    struct Report {
        bool ready = false;       // the folder exists
        std::size_t removed = 0;  // stale temporary files removed
    };

    // One log line when the folder cannot be made, and one when stale temporaries were removed.
    static Report Prepare(const std::filesystem::path& folder);
};

}  // namespace engine
