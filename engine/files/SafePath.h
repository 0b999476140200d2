#pragma once

// SafePath joins a caller's name to a base folder and refuses any name that would leave it: "..", absolute
// paths, backslashes, NUL bytes and percent-encoded escapes ("%2e%2e%2f", also double-encoded). It checks
// names only; it does not follow symbolic links, which the app never makes.

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

class SafePath {
public:
    // base / name, or empty when the name is refused. An empty name is the base itself.
    static std::optional<std::filesystem::path> Join(const std::filesystem::path& base, std::string_view name);
    static bool IsSafeName(std::string_view name);
    // One pass of %XX decoding; malformed escapes stay as written.
    static std::string PercentDecode(std::string_view text);
};

}  // namespace engine
