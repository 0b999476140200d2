/*
 * Reports a storage's size and free space from a replaceable report if one is set, otherwise from
 * statvfs.
 */
#include "StorageStatistics.h"

#include <sys/statvfs.h>

namespace platform {

std::optional<StorageStatistics::Space> StorageStatistics::Of(const std::filesystem::path& folder) const {
    return report_ ? report_(folder) : Statvfs(folder);
}

std::optional<StorageStatistics::Space> StorageStatistics::Statvfs(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::path probe = folder.empty() ? std::filesystem::current_path(error) : folder;
    // If only /home exists, /home/a/b is tried first, then /home/a, then /home. The root is its
    // own parent, so the comparison keeps the loop from running forever.
    while (!probe.empty() && !std::filesystem::exists(probe, error)) {
        if (probe == probe.parent_path()) break;
        probe = probe.parent_path();
    }
    struct statvfs stats {};
    if (probe.empty() || statvfs(probe.c_str(), &stats) != 0) return std::nullopt;
    const auto block = static_cast<std::uintmax_t>(stats.f_frsize ? stats.f_frsize : stats.f_bsize);
    return Space{block * stats.f_blocks, block * stats.f_bavail};
}

}  // namespace platform
