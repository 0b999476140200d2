/*
 * Decides whether a location is a web URL or a file under a given folder, using text checks first
 * and the file system after. Vet tries the URL form, then IsInside, then requires a regular file;
 * file checks go through Resolved, so they compare paths with links and ".." worked out.
 */
#include "VideoLocation.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

constexpr std::string_view kFileScheme = "file://";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char want, char got) { return std::tolower(static_cast<unsigned char>(got)) == want; });
}

bool HasControl(std::string_view text, bool spaceToo) {
    // URLs also refuse spaces, while file names may contain them. The unsigned comparison lets
    // UTF-8 bytes from 0x80 up pass.
    const unsigned char last = spaceToo ? 0x20 : 0x1f;
    return std::any_of(text.begin(), text.end(),
                       [last](char c) { return static_cast<unsigned char>(c) <= last || c == 0x7f; });
}

std::filesystem::path Resolved(std::string_view file) {
    if (StartsWithNoCase(file, kFileScheme)) file.remove_prefix(kFileScheme.size());
    const std::filesystem::path path{std::string(file)};
    if (!path.is_absolute()) return {};
    std::error_code error;
    auto resolved = std::filesystem::weakly_canonical(path, error);
    return error ? std::filesystem::path{} : resolved;
}

}  // namespace

bool VideoLocation::IsWebUrl(std::string_view location) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (StartsWithNoCase(location, scheme)) return location.size() > scheme.size() && !HasControl(location, true);
    }
    return false;
}

bool VideoLocation::IsInside(std::string_view file, const std::filesystem::path& folder) {
    if (file.empty() || !folder.is_absolute() || HasControl(file, false)) return false;
    const auto resolved = Resolved(file);
    std::error_code error;
    const auto root = std::filesystem::weakly_canonical(folder, error);
    if (resolved.empty() || error || root.empty()) return false;
    // Compared by path parts, not by text: with root /v, /v/a/b.mp4 gives a/b.mp4 and passes,
    // /v2/x gives ../v2/x and fails, and /v itself gives "." and fails.
    const auto relative = resolved.lexically_relative(root);
    return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

std::optional<std::string> VideoLocation::Vet(std::string_view location, const std::filesystem::path& folder) {
    if (IsWebUrl(location)) return std::string(location);
    if (!IsInside(location, folder)) return std::nullopt;
    const auto resolved = Resolved(location);
    std::error_code error;
    if (!std::filesystem::is_regular_file(resolved, error)) return std::nullopt;
    return resolved.string();
}

}  // namespace engine
