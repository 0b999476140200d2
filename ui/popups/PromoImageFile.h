#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

// Where a promoted app's thumbnail is kept: the persistent data folder + "/Save/PromoImages/" + the last
// segment of the thumbnail URL's path. The URLs come from a remote catalogue, so the segment is checked:
// query and fragment are dropped, and "", ".", ".." or anything beyond letters, digits, '.', '_' and '-'
// gets no file.
class PromoImageFile {
public:
    static constexpr const char* kFolder = "Save/PromoImages";

    static std::filesystem::path Folder();
    static std::optional<std::string_view> FileName(std::string_view url);
    static std::optional<std::filesystem::path> PathFor(std::string_view url);
};
