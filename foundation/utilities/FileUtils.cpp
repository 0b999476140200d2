/*
 * Loads sprites by resource path, singly or a whole folder tree at a time, and deletes folders.
 * Sprites go through ResourceSprites::Load, so a folder scan only has to turn files into resource
 * paths.
 */
#include "foundation/utilities/FileUtils.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/files/SafePath.h"
#include "foundation/catalogues/ResourcePath.h"
#include "foundation/resources/ResourceSprites.h"

namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 3> kImageExtensions{".png", ".jpg", ".jpeg"};

// The comparison is exact, so a file ending in ".PNG" is not taken for an image.
bool IsImage(const fs::path& file) {
    return std::find(kImageExtensions.begin(), kImageExtensions.end(), file.extension().string()) !=
           kImageExtensions.end();
}

}  // namespace

template <>
std::shared_ptr<engine::Sprite> FileUtils::GetAsset<engine::Sprite>(std::string_view filePath) {
    return ResourceSprites::Load(filePath);
}

template <>
std::vector<std::shared_ptr<engine::Sprite>> FileUtils::GetAllAssets<engine::Sprite>(std::string_view filePath) {
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    const fs::path root = ResourcePath::Root();
    const auto folder = engine::SafePath::Join(root, filePath);
    std::error_code error;
    if (!folder || !fs::is_directory(*folder, error)) return sprites;
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(*folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error) && IsImage(it->path())) files.push_back(it->path());
    }
    // Directory iteration has no specified order; sorting gives callers the same sequence on each
    // run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        // The path is made relative to the root and loses its extension: root/icons/a.png becomes
        // "icons/a". Files that Load gives nothing for are left out.
        const std::string resource = file.lexically_relative(root).replace_extension().generic_string();
        if (auto sprite = ResourceSprites::Load(resource)) sprites.push_back(std::move(sprite));
    }
    return sprites;
}

void FileUtils::DeleteFolder(std::string_view path) {
    std::error_code error;
    // An empty path or one that is no folder is only logged.
    if (path.empty() || !fs::is_directory(fs::path(path), error)) {
        engine::Log::AppInfo("Folder Not Found: " + std::string(path));
        return;
    }
    fs::remove_all(fs::path(path), error);
    if (error) engine::Log::Error("could not delete the folder " + std::string(path) + ": " + error.message());
}
