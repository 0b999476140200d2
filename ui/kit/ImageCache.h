#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Kestrelwood::Common {

// Downloaded images kept as files under <persistent data>/ProfileAlbums/. Only paths inside that folder
// are read or written, so a name from outside cannot reach any other file.
class ImageCache {
public:
    using Bytes = std::vector<std::uint8_t>;

    static void SaveImageInCache(const std::string& filePath, const Bytes& bytes);
    static bool GetImageFromCache(const std::string& filePath, const std::function<void(const Bytes&)>& OnFileFound,
                                  const std::function<void()>& OnFileNotFound);
    static void DeleteImage() {}

    static inline std::string _downloadDirectory;
    static constexpr const char* _directoryName = "/ProfileAlbums/";

private:
    static const std::string& DownloadDirectory();
    // The path with "%20" as spaces when it lies inside the cache folder, else empty.
    static std::filesystem::path InsideCache(const std::string& filePath);
};

}  // namespace Kestrelwood::Common
