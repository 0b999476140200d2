/*
 * Downloads a list of pictures, saves each to disk and later shows the saved files on raw images.
 * Start sets the folder and hands the URLs to downloadImage, which starts one coroutine per
 * accepted URL. A coroutine that has saved its file adds it to paths, which LoadTexture reads, so
 * paths follows the order in which downloads finish, not the order of URLs. pending_ counts the
 * running downloads and hides the loading object when it returns to zero.
 */
#include "foundation/loaders/DataManager.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/files/PrivateFiles.h"
#include "engine/core/Wait.h"
#include "engine/core/World.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/SafePath.h"
#include "engine/net/HttpClient.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"

namespace {

// The last path segment of the URL, without query or fragment.
std::string UrlFileName(const std::string& url) {
    // The query is cut before the slash is looked for, since it may hold slashes itself:
    // "pics/b.png?from=x/y" gives "b.png", not "y". An address that ends in a slash gives an empty
    // name, which downloadImage refuses.
    const std::string address = url.substr(0, url.find_first_of("?#"));
    const std::size_t slash = address.find_last_of('/');
    return slash == std::string::npos ? address : address.substr(slash + 1);
}

// Paths are logged with "\" for "/".
std::string Shown(const std::filesystem::path& path) {
    std::string text = path.string();
    std::replace(text.begin(), text.end(), '/', '\\');
    return text;
}

}  // namespace

void DataManager::Start() {
    ShowLoading(true);
    const std::filesystem::path data = GetWorld().Service<engine::Application>().PersistentDataPath();
    // Without a data folder nothing is saved (downloadImage refuses an empty folder).
    pathToSaveImage = data.empty() ? std::string() : (data / kDownloadFolder).string();
    downloadImage(URLs, pathToSaveImage);
}

void DataManager::downloadImage(const std::vector<std::string>& urls, const std::string& folder) {
    for (const std::string& url : urls) {
        const std::string name = UrlFileName(url);
        // The name comes from outside: one that is empty or would leave the folder writes nothing.
        const auto savePath = name.empty() ? std::nullopt : engine::SafePath::Join(folder, name);
        if (folder.empty() || !savePath) {
            engine::Log::AppError("Error: refused file name \"" + name + "\"");
            continue;
        }
        // After the loop this holds the path of the last accepted URL.
        fetchFromCache = savePath->string();
        // Counted before the coroutine starts: one that ended within the call would otherwise take
        // the count to -1 and miss the zero that hides the loading object.
        ++pending_;
        StartCoroutine(_downloadImage(GetWorld().Service<engine::HttpClient>().Get(url, requestOptions), *savePath));
    }
    // The loading object stays until the last download has ended.
    if (pending_ == 0) ShowLoading(false);
}

// Both parameters are taken by value because the coroutine outlives the loop pass that started it.
// Success and failure both reach DownloadEnded, so a failed download does not keep the loading
// object up.
engine::Routine DataManager::_downloadImage(std::shared_ptr<engine::HttpRequest> www, std::filesystem::path savePath) {
    co_await engine::Wait::For(www);
    if (www->Succeeded()) {
        engine::Log::AppInfo("Success");
        // A path whose file could not be written would only be missed later on.
        if (saveImage(savePath, www->Body())) paths.push_back(savePath.string());
    } else {
        engine::Log::AppError("Error: " + www->ErrorText());
    }
    DownloadEnded();
}

// The folder has to exist before the file is opened. The chain stops at the first step that fails,
// and the file counts as saved only once Commit succeeds. A folder error is logged in preference
// to the file's own.
bool DataManager::saveImage(const std::filesystem::path& path, const std::vector<std::uint8_t>& imageBytes) {
    std::error_code error;
    engine::PrivateFiles::MakeFolders(path.parent_path(), error);
    engine::AtomicFile file(path);
    const bool saved = !error && file.Open() && file.Append(imageBytes.data(), imageBytes.size()) && file.Commit();
    if (!saved) {
        engine::Log::AppWarning("Failed To Save Data to: " + Shown(path));
        engine::Log::AppWarning("Error: " + (error ? error.message() : file.ErrorText()));
        return false;
    }
    engine::Log::AppInfo("Saved Data to: " + Shown(path));
    return true;
}

void DataManager::LoadTexture() { LoadImage(paths); }

// The position in the list picks the raw image. A missing folder or file ends the whole run with
// an empty result, though pictures already set stay; a file that cannot be opened is skipped and
// the next one is tried.
std::vector<std::uint8_t> DataManager::LoadImage(const std::vector<std::string>& path) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t index = 0; index < path.size(); ++index) {
        const std::filesystem::path file = path[index];
        std::error_code error;
        if (!std::filesystem::is_directory(file.parent_path(), error)) {
            engine::Log::AppWarning("Directory does not exist");
            return {};
        }
        if (!std::filesystem::is_regular_file(file, error)) {
            engine::Log::AppInfo("File does not exist");
            return {};
        }
        std::ifstream in(file, std::ios::binary);
        std::vector<std::uint8_t> read((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The iterators read the buffer directly and leave the stream's state alone, so what shows
        // here is a failed open.
        if (!in && !in.eof()) {
            engine::Log::AppWarning("Failed To Load Data from: " + Shown(file));
            engine::Log::AppWarning("Error: the file could not be read");
            continue;
        }
        // Kept before decoding, so a file that is no picture still counts as the last one read.
        bytes = std::move(read);
        auto texture = engine::Texture::Create(2, 2, file.filename().string());
        // More files than raw images: the extra pictures are read but have nowhere to be shown.
        if (texture && engine::ImageCodec::DecodeInto(*texture, bytes) && index < rawImage.size() && rawImage[index]) {
            rawImage[index]->SetTexture(texture);
        }
        engine::Log::AppInfo("Loaded Data from: " + Shown(file));
    }
    return bytes;
}

// Must run exactly once for each download counted in downloadImage.
void DataManager::DownloadEnded() {
    if (--pending_ == 0) ShowLoading(false);
}

void DataManager::ShowLoading(bool shown) {
    if (loading) loading->SetActive(shown);
}
