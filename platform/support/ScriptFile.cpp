/*
 * Loads script objects from disk and turns content URLs into folders, answering with nullopt or an
 * empty path when there is nothing to give.
 */
#include "ScriptFile.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"
#include "engine/files/FileUrl.h"

namespace platform {

std::optional<nlohmann::json> ScriptFile::Load(const std::filesystem::path& file) {
    std::error_code error;
    // The error_code overload makes a path that cannot be examined count as no script instead of
    // throwing.
    if (file.empty() || !std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto value = engine::JsonText::Parse(text, engine::JsonText::kDefaultMaxDepth, file.string());
    if (!value) return std::nullopt;  // the parser's line names the file
    // Valid JSON such as [1, 2] parses but is still refused, so a caller that gets a value can
    // look keys up in it.
    if (!value->is_object()) {
        engine::Log::Error("[platform] ignoring a damaged script file: " + file.string());
        return std::nullopt;
    }
    return value;
}

std::filesystem::path ScriptFile::ContentFolder(const std::string& contentUrl) {
    return engine::FileUrl::ToPath(contentUrl).value_or(std::filesystem::path());
}

}  // namespace platform
