#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

// Where the app's built-in text resources live: the folder named by the environment setting
// MERROWIN_RESOURCES, else the compile definition MERROWIN_RESOURCE_DIR, else "resources" in the working folder.
class ResourcePath {
public:
    static std::filesystem::path Root();
    // The file of a resource path such as "_BundledAssets/Puzzle/PrecutPuzzle" (".json" added); nothing for
    // a path that would leave the resource folder.
    static std::optional<std::filesystem::path> TextResource(std::string_view resource);
};
