#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/net/HttpOptions.h"
#include "engine/ui/RawImage.h"

namespace engine {
class HttpRequest;
}

// Downloads a list of pictures into a folder of their own under the persistent data folder when it starts,
// and shows the saved ones on its raw images on LoadTexture. A URL whose file name would leave the folder is
// refused.
class DataManager : public engine::Component {
public:
    // Under the persistent data folder: a download named like one of the app's own files there
    // (the preference key, the analytics file) cannot replace it.
    static constexpr const char* kDownloadFolder = "DownloadedImages";

    std::vector<std::string> URLs;
    engine::Ref<engine::GameObject> loading;
    std::vector<engine::Ref<engine::RawImage>> rawImage;
    std::string pathToSaveImage;
    std::string fetchFromCache;
    std::vector<std::string> paths;
    // How each download runs (time-outs).
    engine::HttpOptions requestOptions;

    void downloadImage(const std::vector<std::string>& urls, const std::string& pathToSaveImage);
    engine::Routine _downloadImage(std::shared_ptr<engine::HttpRequest> www, std::filesystem::path savePath);
    // True when the bytes were written (whole) to the path.
    static bool saveImage(const std::filesystem::path& path, const std::vector<std::uint8_t>& imageBytes);

    void LoadTexture();
    // Shows each file on the raw image of its index; the bytes of the last file read.
    std::vector<std::uint8_t> LoadImage(const std::vector<std::string>& path);

    // Downloads started and not yet ended.
    int PendingDownloads() const { return pending_; }

protected:
    void Start() override;

private:
    void DownloadEnded();
    void ShowLoading(bool shown);

    int pending_ = 0;
};
