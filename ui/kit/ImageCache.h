#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/files/FileIo.h"

namespace Kestrelwood::Common {

// Downloaded images kept as files under <persistent data>/ProfileAlbums/. Only paths inside that folder
// are read or written, so a name from outside cannot reach any other file. A save is atomic: a failed
// write (a full disk) keeps the image that was there and leaves no partial file to be served.
class ImageCache {
public:
    using Bytes = std::vector<std::uint8_t>;

    // io: the file layer's system calls; tests pass one that fails.
    static void SaveImageInCache(const std::string& filePath, const Bytes& bytes,
                                 engine::FileIo& io = engine::FileIo::System());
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
