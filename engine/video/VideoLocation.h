#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What may reach a media library: an http(s) URL, or a regular file inside one folder (a plain absolute
// path or its "file://" form). Media libraries accept many more schemes, playlists and helper programs,
// so everything else is refused.
class VideoLocation {
public:
    // The text to open, or nothing when refused.
    static std::optional<std::string> Vet(std::string_view location, const std::filesystem::path& folder);
    static bool IsWebUrl(std::string_view location);
    // Whether `file` names something inside `folder`, after resolving "..", links and a "file://" prefix.
    static bool IsInside(std::string_view file, const std::filesystem::path& folder);
};

}  // namespace engine
