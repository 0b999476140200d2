#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace platform {

// A stand-in's script: a JSON object in a file (remote_config.json, ads.json, ...). A missing file is no
// script; a damaged one gives one log line and no script.
class ScriptFile {
public:
    static std::optional<nlohmann::json> Load(const std::filesystem::path& file);
    // The folder of a file:// content URL, or empty for other URLs.
    static std::filesystem::path ContentFolder(const std::string& contentUrl);
};

}  // namespace platform
