#pragma once

// Built-in resources by resource path (under ResourcePath::Root, no extension), and deleting a folder.
// A path that names no resource of the type, or leaves the resource folder, gives an absent result.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

class FileUtils {
public:
    // The resource of type T at the path; nullptr when there is none. Types: engine::Sprite.
    template <class T>
    static std::shared_ptr<T> GetAsset(std::string_view filePath);
    // Every resource of type T in the folder at the path and its subfolders, ordered by path.
    template <class T>
    static std::vector<std::shared_ptr<T>> GetAllAssets(std::string_view filePath);

    static void DeleteFolder(std::string_view path);
};

template <>
std::shared_ptr<engine::Sprite> FileUtils::GetAsset<engine::Sprite>(std::string_view filePath);
template <>
std::vector<std::shared_ptr<engine::Sprite>> FileUtils::GetAllAssets<engine::Sprite>(std::string_view filePath);
