#pragma once

// FileUrl turns a file:// URL into the path it names: the scheme in any case, an optional "localhost"
// host, the query and fragment dropped, and the path's %XX escapes decoded once (SafePath::PercentDecode,
// which leaves a malformed escape such as a bare "%" as written). Every file:// URL of the app is read
// here, so a folder whose name holds a space or a percent sign means the same folder everywhere.

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

class FileUrl {
public:
    static constexpr std::string_view kScheme = "file://";

    static bool IsFileUrl(std::string_view url);
    // The path named by `url`; empty when it is not a file:// URL.
    static std::optional<std::filesystem::path> ToPath(std::string_view url);
};

}  // namespace engine
