/*
 * Finds the first reason why a local content folder cannot be used and returns it as text for the
 * caller to report. Problem turns the base into a path and checks the folder, then passes the
 * version file and the configuration file to FileProblem in that order, stopping at the first
 * failure.
 */
#include "ContentFolderCheck.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/data/JsonText.h"
#include "engine/files/FileUrl.h"
#include "foundation/config/EEndPoints.h"

namespace app {
namespace {

std::optional<std::string> FileProblem(const std::filesystem::path& folder, EEndPoints endPoint) {
    const std::string_view relative = EnumEntries<EEndPoints>::ByValue(endPoint)->description;
    // The first character is dropped because joining a path that starts with a slash would replace
    // the folder instead of extending it.
    const std::filesystem::path file = folder / std::filesystem::path(relative.substr(1));
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return "the content folder has no " + file.string();
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) return "cannot read " + file.string();
    // Parsed quietly, the caller writes the one line; too deep a text is refused before the parser recurses.
    if (engine::JsonText::TextDepth(text) > engine::JsonText::kDefaultMaxDepth)
        return file.string() + " is nested too deeply";
    // With exceptions off, broken text gives a discarded value, which is not an object either, so
    // the one test below catches both "{" and "[1]".
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return file.string() + " is not a JSON object";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ContentFolderCheck::Problem(std::string_view contentBase) {
    const auto url = engine::FileUrl::ToPath(contentBase);
    if (!url) return std::nullopt;
    const std::filesystem::path& folder = *url;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return "the content folder " + folder.string() + " (--content " + std::string(contentBase) + ") does not exist";
    }
    for (EEndPoints endPoint : {EEndPoints::VersionEndPoint, EEndPoints::ConfigEndPoint}) {
        if (auto problem = FileProblem(folder, endPoint)) return problem;
    }
    return std::nullopt;
}

}  // namespace app
