#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

namespace platform {

// A log of JSON values, one compact line each, appended to a file (it and its folder made on first use,
// for the user alone). A failing disk gives one log line per file, and the value is dropped.
class JsonLinesFile {
public:
    explicit JsonLinesFile(std::filesystem::path file) : file_(std::move(file)) {}

    bool Append(const nlohmann::json& value);
    const std::filesystem::path& Path() const { return file_; }

private:
    std::filesystem::path file_;
    bool failureLogged_ = false;
};

}  // namespace platform
