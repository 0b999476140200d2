#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace engine {
class World;
}

namespace platform {

// Total and free bytes of the storage that holds a folder: statvfs on the folder (or, while it does not
// exist yet, on its nearest existing parent), counting the blocks an ordinary user may fill. Tests put a
// scripted answer in place.
class StorageStatistics {
public:
    struct Space {
        std::uintmax_t total = 0;
        std::uintmax_t available = 0;
    };
    using Report = std::function<std::optional<Space>(const std::filesystem::path&)>;

    explicit StorageStatistics(engine::World& /*world*/) {}

    // Nothing when the storage cannot be asked.
    std::optional<Space> Of(const std::filesystem::path& folder) const;
    // An empty report brings statvfs back.
    void UseReport(Report report) { report_ = std::move(report); }

    static std::optional<Space> Statvfs(const std::filesystem::path& folder);

private:
    Report report_;
};

}  // namespace platform
