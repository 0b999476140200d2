#include "foundation/cache/FileManager.h"

#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/files/SafePath.h"
#include "engine/net/HttpClient.h"
#include "engine/render/ImageCodec.h"
#include <algorithm>
#include <cctype>
#include "platform/Platform.h"
#include "platform/Reachability.h"
#include "ui/DelegatesExtensions.h"

namespace {

// The last path segment as written, or nothing when the text is no URL ("scheme://authority/path").
std::optional<std::string_view> LastSegment(std::string_view url) {
    const auto scheme = url.find("://");
    if (scheme == std::string_view::npos || scheme == 0) return std::nullopt;
    for (std::size_t i = 0; i < scheme; ++i) {
        const char c = url[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return std::nullopt;
    }
    std::string_view rest = url.substr(scheme + 3);
    rest = rest.substr(0, rest.find_first_of("?#"));
    const auto pathStart = rest.find('/');
    if (pathStart == std::string_view::npos) return std::nullopt;
    const std::string_view path = rest.substr(pathStart);
    return path.substr(path.rfind('/') + 1);
}

// The piece of the last segment at `index` (between "." characters), when there is one.
std::optional<std::string> Piece(std::string_view url, std::size_t index) {
    const auto segment = LastSegment(url);
    if (!segment || segment->find('.') == std::string_view::npos) return std::nullopt;
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) {
        start = segment->find('.', start);
        if (start == std::string_view::npos) return std::nullopt;
        ++start;
    }
    const auto end = segment->find('.', start);
    return engine::SafePath::PercentDecode(segment->substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

bool Escapes(std::string_view decoded) {
    return decoded.find('/') != std::string_view::npos || decoded.find('\\') != std::string_view::npos ||
           decoded.find("..") != std::string_view::npos || decoded.find('\0') != std::string_view::npos;
}

std::string WithoutQuery(std::string_view url) { return std::string(url.substr(0, url.find('?'))); }

std::string_view TypeFolder(EFileType type) { return EnumEntries<EFileType>::ByValue(type)->name; }

bool NetworkReachable() {
    auto* world = engine::World::Current();
    return world && world->Service<platform::Platform>().Get<platform::Reachability>().PlatformReachable();
}

}  // namespace

void FileManager::Awake() {
    if (HasInstance() && Instance() != this) {
        engine::Object::Destroy(GetGameObject());
        return;
    }
    if (auto* container = SingletonContainers::Persistant()) GetTransform()->SetParent(container->GetTransform());
}

std::string FileManager::GetFileName(std::string_view url) { return Piece(url, 0).value_or(""); }

std::string FileManager::GetFileFormat(std::string_view url) { return Piece(url, 1).value_or(""); }

EFileType FileManager::GetFileType(std::string_view url) {
    const auto extension = Piece(url, 1);
    const auto segment = LastSegment(url);
    if (!extension || extension->empty() || !segment) return EFileType::Invalid;
    // Decoded names that could step out of the cache folder make the URL unusable.
    if (Escapes(engine::SafePath::PercentDecode(*segment))) return EFileType::Invalid;
    for (const auto& entry : EnumInfo<EFileType>::kEntries) {
        if (entry.value == EFileType::Invalid) continue;
        std::string_view list = entry.description;
        while (!list.empty()) {
            const auto bar = list.find('|');
            const std::string_view item = list.substr(0, bar);
            if (item.substr(1) == *extension) return entry.value;
            list = bar == std::string_view::npos ? std::string_view() : list.substr(bar + 1);
        }
    }
    return EFileType::Invalid;
}

std::filesystem::path FileManager::GetFilePath(std::string_view url) {
    const EFileType type = GetFileType(url);
    if (type == EFileType::Invalid) return {};
    const std::string id = type == EFileType::Data ? Utilities::GenerateUniqueId(GetLocalFileName(WithoutQuery(url)))
                                                   : Utilities::GenerateUniqueId(WithoutQuery(url));
    return Utilities::SavePath() / std::string(TypeFolder(type)) / (id + "." + GetFileFormat(url));
}

std::string FileManager::GetLocalFileName(std::string_view urlOrPath) {
    const auto slash = urlOrPath.rfind('/');
    return std::string(slash == std::string_view::npos ? urlOrPath : urlOrPath.substr(slash + 1));
}

std::string FileManager::BatchId(const std::vector<std::string>& urls) {
    std::vector<std::string> kept;
    for (const auto& url : urls) {
        if (!url.empty()) kept.push_back(url);
    }
    if (kept.size() == 1) return Utilities::GenerateUniqueId(kept.front());
    // Joined with a character no URL holds, so different lists never share an id.
    std::string joined;
    for (const auto& url : kept) joined += url + '\n';
    return Utilities::GenerateUniqueId(joined);
}

bool FileManager::IsFileDownloaded(std::string_view url) {
    const auto path = GetFilePath(url);
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

bool FileManager::IsFileDownloaded(const std::vector<std::string>& urls) {
    for (const auto& url : urls) {
        if (!IsFileDownloaded(url)) return false;
    }
    return true;
}

void FileManager::RemoveFile(std::string_view url) {
    const auto path = GetFilePath(url);
    if (!path.empty()) RemoveSingleFile(path);
}

void FileManager::RemoveSingleFile(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::remove(file, error);
}

void FileManager::RemoveFolder(EFileType folderType) {
    if (folderType == EFileType::Invalid) return;
    std::error_code error;
    std::filesystem::remove_all(Utilities::SavePath() / std::string(TypeFolder(folderType)), error);
}

bool FileManager::SaveToCache(std::string_view url, const engine::HttpRequest& request) {
    const auto path = GetFilePath(url);
    if (path.empty()) return false;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (GetFileType(url) == EFileType::Data) {
        return Utilities::SaveJson(request.Text(), path.stem().string(), DataSaveType, path.parent_path(),
                                   path.extension().string())
            .has_value();
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const auto& body = request.Body();
    out.write(reinterpret_cast<const char*>(body.data()), static_cast<std::streamsize>(body.size()));
    out.close();
    if (!out) {
        engine::Log::Warning("Download cache: a file could not be written");
        RemoveSingleFile(path);
        return false;
    }
    return true;
}

std::optional<std::string> FileManager::LoadDataFromCache(std::string_view url) {
    const auto path = GetFilePath(url);
    if (path.empty()) return std::nullopt;
    return Utilities::LoadJsonData(path.stem().string(), DataSaveType, path.parent_path(), path.extension().string());
}

FileManager::Texture FileManager::LoadImageFromCache(std::string_view url) {
    const auto path = GetFilePath(url);
    std::ifstream in(path, std::ios::binary);
    if (path.empty() || !in) return nullptr;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return engine::ImageCodec::Decode(bytes, GetFileName(url));
}

FileManager::Clip FileManager::LoadAudioFromCache(std::string_view url) {
    const auto path = GetFilePath(url);
    if (path.empty()) return nullptr;
    return engine::AudioClip::Load(path);
}

bool FileManager::GetFile(const engine::Object* owner, Answer answer, Failure onFail, Progress onProgress,
                          bool needData, std::vector<std::string>& urls) {
    std::erase(urls, std::string());
    if (urls.empty()) {
        DelegatesExtensions::SafeInvoke(onFail, EFailureReason::INTERNETCONNECTION, std::string(kNoInternet));
        return false;
    }
    for (const auto& url : urls) {
        if (GetFileType(url) == EFileType::Invalid) {
            engine::Log::Warning("Download cache: a URL names no known file type");
            DelegatesExtensions::SafeInvoke(onFail, EFailureReason::INTERNETCONNECTION, std::string(kNoInternet));
            return false;
        }
    }
    if (IsFileDownloaded(urls)) return true;
    if (!NetworkReachable()) {
        DelegatesExtensions::SafeInvoke(onFail, EFailureReason::INTERNETCONNECTION, std::string(kNoInternet));
        return false;
    }
    const std::string id = BatchId(urls);
    const std::int32_t ownerId = owner ? owner->GetInstanceID() : 0;
    downloadReferences_[std::to_string(ownerId)].push_back(id);
    auto completion = [answer](const std::vector<std::string>& done, bool data) { answer(done, data, true); };
    if (auto running = currentDownloads_.find(id); running != currentDownloads_.end()) {
        running->second->AppendDownload(ownerId, completion, std::move(onProgress), std::move(onFail));
        return false;
    }
    auto batch = FMDownloadObject::CreateRequest(urls, completion, ownerId, id, std::move(onProgress),
                                                 std::move(onFail), needData);
    batch->OnDownloadComplete = [this](FMDownloadObject& ended) { OnComplete(ended); };
    currentDownloads_[id] = batch;
    batch->StartDownload(batch, *this, GetWorld().Service<engine::HttpClient>());
    return false;
}

template <class T>
void FileManager::Get(Complete<T> onComplete, const engine::Object* owner, Failure onFail, Progress onProgress,
                      bool needDataOnComplete, std::vector<std::string> urls,
                      std::function<std::optional<T>(const std::string& url, bool downloaded)> load) {
    auto answer = [onComplete, onFail, load](const std::vector<std::string>& done, bool needData, bool downloaded) {
        if (!needData) {
            DelegatesExtensions::SafeInvoke(onComplete, downloaded ? std::optional(std::vector<T>()) : std::nullopt);
            return;
        }
        std::vector<T> items;
        for (const auto& url : done) {
            auto item = load(url, downloaded);
            if (!item) {
                engine::Log::Warning("Download cache: a cached file could not be read");
                DelegatesExtensions::SafeInvoke(onFail, EFailureReason::TECHNICAL, std::string());
                return;
            }
            items.push_back(std::move(*item));
        }
        DelegatesExtensions::SafeInvoke(onComplete, std::optional(std::move(items)));
    };
    if (!GetFile(owner, answer, onFail, onProgress, needDataOnComplete, urls)) return;
    DelegatesExtensions::SafeInvoke(onProgress, 100.0f);
    answer(urls, needDataOnComplete, false);
}

void FileManager::GetData(Complete<std::string> onComplete, const engine::Object* owner, Failure onFail,
                          Progress onProgress, bool needDataOnComplete, std::vector<std::string> urls) {
    Get<std::string>(std::move(onComplete), owner, std::move(onFail), std::move(onProgress), needDataOnComplete,
                     std::move(urls), [](const std::string& url, bool) { return LoadDataFromCache(url); });
}

void FileManager::GetImage(Complete<Texture> onComplete, const engine::Object* owner, Failure onFail,
                           Progress onProgress, bool needDataOnComplete, std::vector<std::string> urls) {
    Get<Texture>(std::move(onComplete), owner, std::move(onFail), std::move(onProgress), needDataOnComplete,
                 std::move(urls), [](const std::string& url, bool) -> std::optional<Texture> {
                     auto texture = LoadImageFromCache(url);
                     if (!texture) return std::nullopt;
                     return texture;
                 });
}

void FileManager::GetVideo(Complete<std::string> onComplete, const engine::Object* owner, Failure onFail,
                           Progress onProgress, bool needDataOnComplete, std::vector<std::string> urls) {
    Get<std::string>(std::move(onComplete), owner, std::move(onFail), std::move(onProgress), needDataOnComplete,
                     std::move(urls), [](const std::string& url, bool downloaded) -> std::optional<std::string> {
                         const std::string path = GetFilePath(url).string();
                         return downloaded ? "file://" + path : path;
                     });
}

void FileManager::GetAudio(Complete<Clip> onComplete, const engine::Object* owner, Failure onFail,
                           Progress onProgress, bool needDataOnComplete, std::vector<std::string> urls) {
    Get<Clip>(std::move(onComplete), owner, std::move(onFail), std::move(onProgress), needDataOnComplete,
              std::move(urls), [](const std::string& url, bool) -> std::optional<Clip> {
                  auto clip = LoadAudioFromCache(url);
                  if (!clip) return std::nullopt;
                  return clip;
              });
}

bool FileManager::IsDownloadInitiated(const std::vector<std::string>& urls) const {
    if (urls.empty()) return false;
    return currentDownloads_.contains(BatchId(urls));
}

bool FileManager::CancelDownload(const std::vector<std::string>& urls) {
    if (urls.empty()) return false;
    const auto running = currentDownloads_.find(BatchId(urls));
    if (running == currentDownloads_.end()) return false;
    const auto batch = running->second;  // kept alive while it removes itself
    batch->OnFailure(EFailureReason::SELF, kCancelled);
    return true;
}

void FileManager::RemoveReference(const engine::Object* owner, const FMDownloadObject* batch) {
    const std::int32_t ownerId = owner ? owner->GetInstanceID() : 0;
    const auto key = std::to_string(ownerId);
    const auto entry = downloadReferences_.find(key);
    if (entry == downloadReferences_.end()) return;
    auto& ids = entry->second;
    if (batch) {
        if (auto running = currentDownloads_.find(batch->Id()); running != currentDownloads_.end()) {
            running->second->NullCallBacks(ownerId);
        }
        if (auto it = std::find(ids.begin(), ids.end(), batch->Id()); it != ids.end()) ids.erase(it);
        if (ids.empty()) downloadReferences_.erase(entry);
        return;
    }
    for (const auto& id : ids) {
        if (auto running = currentDownloads_.find(id); running != currentDownloads_.end()) {
            running->second->NullCallBacks(ownerId);
        }
    }
    downloadReferences_.erase(entry);
}

void FileManager::OnComplete(FMDownloadObject& batch) {
    engine::Log::AppInfo("Download completed");
    const std::string id = batch.Id();
    // The owner's list loses this batch only; the callbacks have already run.
    const auto key = std::to_string(batch.OwnerId());
    if (auto entry = downloadReferences_.find(key); entry != downloadReferences_.end()) {
        if (auto it = std::find(entry->second.begin(), entry->second.end(), id); it != entry->second.end()) {
            entry->second.erase(it);
        }
        if (entry->second.empty()) downloadReferences_.erase(entry);
    }
    currentDownloads_.erase(id);
}
