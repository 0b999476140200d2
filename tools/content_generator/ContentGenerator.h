#pragma once

// Writes the content tree for one base URL: copies the committed sources and, in every JSON file, turns
// each relative URL (a path from the content root such as "media/img/star.png") into base + "/" + path.
// Values with a scheme ("https://...", "market://...") and plain texts stay as they are. A relative URL
// that leaves the tree ("..") or names a file the sources lack fails the run, so a broken tree is never
// written silently. Member order is kept: the main configuration's order is the download order.
// Not here: serving the tree (tools/content_server) or checking the catalogues' members.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

class ContentGenerator {
public:
    // Build files and notes of the sources that are not part of the content tree.
    static constexpr std::string_view kSkippedFiles[] = {"CMakeLists.txt", "README.md"};
    static constexpr std::string_view kUrlExtensions[] = {"json", "mp4", "avi", "mp3", "png", "jpg"};

    ContentGenerator(std::filesystem::path source, std::string baseUrl);

    // Writes the tree into `out`; false (with Errors()) on any fault.
    bool Generate(const std::filesystem::path& out);
    const std::vector<std::string>& Errors() const { return errors_; }

    static bool IsRelativeUrl(std::string_view text);
    // "file:///a/b" or "https://host/x" for a base; empty when the base has no scheme.
    static std::string NormalisedBase(std::string_view base);

private:
    void Rewrite(nlohmann::ordered_json& value, const std::filesystem::path& file);
    bool WriteJson(const std::filesystem::path& from, const std::filesystem::path& to);

    std::filesystem::path source_;
    std::string base_;
    std::vector<std::string> errors_;
};
