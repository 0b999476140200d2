/*
 * Stores images as files in one folder and reads them back. Saving and loading both pass the
 * caller's path through InsideCache, which normalises it and returns an empty path for anything
 * outside the folder. Failures end in a red log line, and for a load also in OnFileNotFound, not
 * in an exception from the file checks.
 */
#include "ui/kit/ImageCache.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/files/PrivateFiles.h"
#include "engine/core/World.h"
#include "engine/files/AtomicFile.h"
#include "ui/utilities/StringColorExtension.h"

namespace Kestrelwood::Common {
namespace {

std::string SpacesFor20(std::string path) {
    for (auto at = path.find("%20"); at != std::string::npos; at = path.find("%20", at + 1)) path.replace(at, 3, " ");
    return path;
}

void LogRed(const std::string& line) { engine::Log::AppError(StringColorExtension::ToRed(line)); }

}  // namespace

const std::string& ImageCache::DownloadDirectory() {
    if (_downloadDirectory.empty()) {
        // Without a world the name stays empty, so a later call tries again. It is joined as text
        // because _directoryName begins with a slash, which would make a path join drop the data
        // path.
        if (auto* world = engine::World::Current())
            _downloadDirectory = world->Service<engine::Application>().PersistentDataPath().string() + _directoryName;
    }
    return _downloadDirectory;
}

std::filesystem::path ImageCache::InsideCache(const std::string& filePath) {
    const std::string& directory = DownloadDirectory();
    if (directory.empty() || filePath.empty()) return {};
    const auto folder = std::filesystem::path(directory).lexically_normal();
    const auto path = std::filesystem::path(SpacesFor20(filePath)).lexically_normal();
    const auto relative = path.lexically_relative(folder);
    // With the folder /data/ProfileAlbums/, the path /data/ProfileAlbums/a/../b.png gives b.png
    // and passes, while /data/ProfileAlbums/../b.png gives ../b.png and is refused. A single dot
    // is the folder itself.
    if (relative.empty() || *relative.begin() == ".." || *relative.begin() == ".") return {};
    return path;
}

void ImageCache::SaveImageInCache(const std::string& filePath, const Bytes& bytes, engine::FileIo& io) {
    const std::string& directory = DownloadDirectory();
    std::error_code error;
    engine::PrivateFiles::MakeFolders(directory, error);
    const auto path = InsideCache(filePath);
    if (error || path.empty()) {
        LogRed("Directory not found : " + directory + " : " +
               (error ? error.message() : "outside the cache: " + filePath));
        return;
    }
    // Only the cache folder itself is made: a path into a missing subfolder is not saved.
    if (!std::filesystem::is_directory(path.parent_path(), error)) {
        LogRed("Directory not found : " + directory + " : no folder " + path.parent_path().string());
        return;
    }
    engine::AtomicFile file(path, io);
    // Each step runs only if the one before succeeded, so Commit is never reached after a failed
    // write.
    if (!(file.Open() && file.Append(bytes.data(), bytes.size()) && file.Commit()))
        LogRed("Directory not found : " + directory + " : could not write " + path.string() + ": " + file.ErrorText());
}

bool ImageCache::GetImageFromCache(const std::string& filePath, const std::function<void(const Bytes&)>& OnFileFound,
                                   const std::function<void()>& OnFileNotFound) {
    const auto path = InsideCache(filePath);
    std::error_code error;
    if (!path.empty() && std::filesystem::is_regular_file(path, error)) {
        std::ifstream in(path, std::ios::binary);
        Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A file that could not be opened has its fail bit set and falls through to the not-found
        // path; an empty file counts as found.
        if (in.good() || in.eof()) {
            if (OnFileFound) OnFileFound(bytes);
            return true;
        }
    }
    LogRed("Image not exist in cache : " + filePath);
    if (OnFileNotFound) OnFileNotFound();
    return false;
}

}  // namespace Kestrelwood::Common
