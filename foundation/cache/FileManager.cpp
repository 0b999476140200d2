/*
 * Keeps downloaded files in one cache folder per file type and answers requests from there when it
 * can. A request goes through Get to GetFile, which either finds the whole list cached, so that
 * Get answers at once, or joins or starts a batch whose completion runs the same answer later.
 * Running batches are shared by list id in currentDownloads_, while downloadReferences_ notes the
 * ids each owner waits for; OnComplete takes a batch out of both. The path of a cached file is
 * worked out anew from its URL each time, so saving, loading and removing agree only while
 * GetFilePath stays the same. GetFreshData skips the batches and always downloads.
 */
#include "foundation/cache/FileManager.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <exception>
#include <fstream>
#include <system_error>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/PrivateFiles.h"
#include "engine/files/SafePath.h"
#include "engine/net/HttpClient.h"
#include "engine/render/ImageCodec.h"
#include "foundation/resources/ResourceSprites.h"
#include "platform/gallery/Gallery.h"
#include "platform/Platform.h"
#include "platform/reachability/Reachability.h"
#include "ui/utilities/DelegatesExtensions.h"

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
    // The path starts with a slash, so rfind always finds one. A URL that ends in a slash gives an
    // empty segment, not nothing.
    return path.substr(path.rfind('/') + 1);
}

// The piece of the last segment at `index` (between "." characters), when there is one.
std::optional<std::string> Piece(std::string_view url, std::size_t index) {
    // Pieces count from the left: "photo.large.png" has "photo" at 0, "large" at 1 and "png" at 2.
    // A segment without a dot has no pieces at all, not even at index 0.
    const auto segment = LastSegment(url);
    if (!segment || segment->find('.') == std::string_view::npos) return std::nullopt;
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) {
        start = segment->find('.', start);
        if (start == std::string_view::npos) return std::nullopt;
        ++start;
    }
    const auto end = segment->find('.', start);
    // Decoding comes after the split, so an encoded dot never divides a piece: "a%2Eb.png" gives
    // "a.b" at index 0 and "png" at index 1.
    return engine::SafePath::PercentDecode(
        segment->substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

// Expects decoded text, because an encoded slash such as "%2F" shows only after decoding.
bool Escapes(std::string_view decoded) {
    return decoded.find('/') != std::string_view::npos || decoded.find('\\') != std::string_view::npos ||
           decoded.find("..") != std::string_view::npos || decoded.find('\0') != std::string_view::npos;
}

// Without a "?" find returns npos, and substr then keeps the whole URL.
std::string WithoutQuery(std::string_view url) { return std::string(url.substr(0, url.find('?'))); }

// The enum entry's name is the folder name on disk, so renaming an entry leaves its cached files
// out of reach. The type must be listed in the enum, as the lookup result is used unchecked.
std::string_view TypeFolder(EFileType type) { return EnumEntries<EFileType>::ByValue(type)->name; }

// How far each type's cache folder may grow, in MiB.
struct CacheLimit {
    EFileType type;
    double mebibytes;
};
// 1048576 MiB is 1 TiB and 262144 MiB is 256 GiB. The figures are already in MiB and must not be
// multiplied again.
constexpr CacheLimit kCacheLimits[] = {
    {EFileType::Video, 1048576.0}, {EFileType::Audio, 1048576.0}, {EFileType::Image, 1048576.0},
    {EFileType::Data, 262144.0},   {EFileType::Invalid, 0.0},
};

constexpr double kBytesPerMebibyte = 1048576.0;

// A type without a row gets 0, which IsCacheFull treats as full even for an empty folder, so a new
// file type needs its own row.
double LimitOf(EFileType type) {
    for (const auto& limit : kCacheLimits) {
        if (limit.type == type) return limit.mebibytes;
    }
    return 0.0;
}

std::filesystem::path TypeFolderPath(EFileType type) { return Utilities::SavePath() / std::string(TypeFolder(type)); }

// A plain file that is ours to count or delete: links are neither followed nor removed.
bool IsPlainFile(const std::filesystem::directory_entry& entry) {
    std::error_code error;
    return entry.symlink_status(error).type() == std::filesystem::file_type::regular;
}

struct AccessedFile {
    std::tuple<long long, long long> lastAccess;  // UTC seconds and nanoseconds
    std::filesystem::path path;
};

// Looks at the folder's top level only. A missing folder gives an empty list, and an error partway
// ends the listing with the files found so far.
std::vector<AccessedFile> FilesByLastAccess(const std::filesystem::path& folder) {
    std::vector<AccessedFile> files;
    std::error_code error;
    for (auto it = std::filesystem::directory_iterator(folder, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        struct stat info {};
        if (!IsPlainFile(*it) || ::lstat(it->path().c_str(), &info) != 0) continue;
        files.push_back({{info.st_atim.tv_sec, info.st_atim.tv_nsec}, it->path()});
    }
    // Equal times fall back to the path, so the order never depends on the folder listing.
    std::sort(files.begin(), files.end(), [](const AccessedFile& a, const AccessedFile& b) {
        return std::tie(a.lastAccess, a.path) < std::tie(b.lastAccess, b.path);
    });
    return files;
}

// Without a current world the answer is "not reachable", so GetFile and GetFreshData report a
// failure instead of starting a request.
bool NetworkReachable() {
    auto* world = engine::World::Current();
    return world && world->Service<platform::Platform>().Get<platform::Reachability>().PlatformReachable();
}

}  // namespace

// The first instance stays: a later one destroys its own game object and returns before it touches
// the container.
void FileManager::Awake() {
    if (HasInstance() && Instance() != this) {
        engine::Object::Destroy(GetGameObject());
        return;
    }
    if (auto* container = SingletonContainers::Persistant()) GetTransform()->SetParent(container->GetTransform());
}

void FileManager::SetRequestOptions(engine::HttpOptions options) {
    options.saveTo.clear();  // SaveToCache writes the files
    requestOptions_ = std::move(options);
}

std::string FileManager::GetFileName(std::string_view url) { return Piece(url, 0).value_or(""); }

std::string FileManager::GetFileFormat(std::string_view url) { return Piece(url, 1).value_or(""); }

// Matches the second piece of the last segment against the enum descriptions, so "photo.large.png"
// is judged by "large". The comparison is case-sensitive.
EFileType FileManager::GetFileType(std::string_view url) {
    const auto extension = Piece(url, 1);
    const auto segment = LastSegment(url);
    if (!extension || extension->empty() || !segment) return EFileType::Invalid;
    // Decoded names that could step out of the cache folder make the URL unusable.
    if (Escapes(engine::SafePath::PercentDecode(*segment))) return EFileType::Invalid;
    for (const auto& entry : EnumInfo<EFileType>::kEntries) {
        if (entry.value == EFileType::Invalid) continue;
        // The description lists extensions split by "|", each with one leading character that
        // substr(1) skips: in ".png|.jpg" the items compare as "png" and "jpg". No item may be
        // empty, since substr(1) would throw on it.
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

// An empty path stands for an unusable URL, and the callers test for it. The query never counts,
// so "a.png?v=1" and "a.png?v=2" share one file.
std::filesystem::path FileManager::GetFilePath(std::string_view url) {
    const EFileType type = GetFileType(url);
    if (type == EFileType::Invalid) return {};
    const std::string id = type == EFileType::Data ? Utilities::GenerateUniqueId(GetLocalFileName(WithoutQuery(url)))
                                                   : Utilities::GenerateUniqueId(WithoutQuery(url));
    return Utilities::SavePath() / std::string(TypeFolder(type)) / (id + "." + GetFileFormat(url));
}

// Text without a slash comes back whole, and text that ends in one gives an empty name.
std::string FileManager::GetLocalFileName(std::string_view urlOrPath) {
    const auto slash = urlOrPath.rfind('/');
    return std::string(slash == std::string_view::npos ? urlOrPath : urlOrPath.substr(slash + 1));
}

// Blank entries are dropped, so a list gives the same id before and after GetFile trims it. Order,
// repeats and queries all count: the lists (a, b) and (b, a) are two batches.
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

// An empty list counts as downloaded, which is why GetFile turns empty lists away before it asks.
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

// Errors are dropped on purpose of the interface: a file that is already gone needs no report, and
// callers learn nothing of one that could not be deleted.
void FileManager::RemoveSingleFile(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::remove(file, error);
}

// Takes the folder itself along with its files; SaveToCache makes it again before the next write.
void FileManager::RemoveFolder(EFileType folderType) {
    if (folderType == EFileType::Invalid) return;
    std::error_code error;
    std::filesystem::remove_all(Utilities::SavePath() / std::string(TypeFolder(folderType)), error);
}

// Adds up bytes through all subfolders and converts once at the end, so 3145728 bytes give 3.0. A
// missing folder gives 0, and a file whose size cannot be read is left out.
double FileManager::GetDirectorySizeInMb(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(Utilities::SavePath(), error)) return 0.0;
    std::uintmax_t total = 0;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!IsPlainFile(*it)) continue;
        std::error_code sizeError;
        const auto size = it->file_size(sizeError);
        if (!sizeError) total += size;
    }
    return static_cast<double>(total) / kBytesPerMebibyte;
}

// Reaching the limit exactly counts as full: for Data, 262143.5 MiB in use plus 524288 incoming
// bytes (0.5 MiB) makes 262144. The folder is walked again on each call, so the result follows
// deletions.
bool FileManager::IsCacheFull(EFileType type, std::uintmax_t incomingBytes) {
    const double used = GetDirectorySizeInMb(TypeFolderPath(type));
    return used + static_cast<double>(incomingBytes) / kBytesPerMebibyte >= LimitOf(type);
}

void FileManager::MakeSpaceForFile(EFileType type, std::uintmax_t incomingBytes) {
    // No cache folder is Invalid's; with its limit of 0 it would empty whatever folder had that name.
    if (type == EFileType::Invalid) return;
    const auto folder = TypeFolderPath(type);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error) || !IsCacheFull(type, incomingBytes)) return;
    // The least recently read files go first, and the size is measured again before each removal,
    // so deletion stops as soon as the new file fits. If the incoming bytes alone reach the limit,
    // the loop runs through the whole list.
    for (const auto& file : FilesByLastAccess(folder)) {
        if (!IsCacheFull(type, incomingBytes)) break;
        RemoveSingleFile(file.path);
    }
}

// The name is passed without an extension, since ".jpg" is added here whatever the bytes hold.
void FileManager::SaveImageToGallery(const std::string& fileName, std::span<const std::uint8_t> bytes) {
    auto* world = engine::World::Current();
    if (!world) {
        engine::Log::Warning("Download cache: no world, so no gallery to save a picture in");
        return;
    }
    // The gallery refuses a name that is not one plain name, so nothing lands outside the album; it also
    // writes the one log line of a failed save.
    world->Service<platform::Platform>().Get<platform::Gallery>().SavePicture(bytes, kGalleryAlbum, fileName + ".jpg",
                                                                              nullptr);
}

bool FileManager::SaveToCache(std::string_view url, const engine::HttpRequest& request, engine::FileIo& io) {
    const auto path = GetFilePath(url);
    if (path.empty()) return false;
    std::error_code error;
    // The error is not looked at here: without the folder the write below fails, and its result is
    // what the caller gets.
    engine::PrivateFiles::MakeFolders(path.parent_path(), error);
    // Data is stored as text through SaveJson, other types as the raw response body.
    // LoadDataFromCache has to use the same save type and the same split into stem and extension,
    // or it would not find or read the file.
    if (GetFileType(url) == EFileType::Data) {
        return Utilities::SaveJson(request.Text(), path.stem().string(), DataSaveType, path.parent_path(),
                                   path.extension().string())
            .has_value();
    }
    // Whole or not at all: a file cut short by a kill or a full disk would count as cached for good. The
    // engine logs the failure; a former copy stays as it was.
    return engine::AtomicFile::Write(path, std::span<const std::uint8_t>(request.Body()), io);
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
    // The stream iterators copy each byte, white space included. The extra parentheses round the
    // first argument keep the line from being read as a function declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return engine::ImageCodec::Decode(bytes, GetFileName(url));
}

FileManager::Clip FileManager::LoadAudioFromCache(std::string_view url) {
    const auto path = GetFilePath(url);
    if (path.empty()) return nullptr;
    auto clip = engine::AudioClip::Load(path);
    // The engine hands back an empty clip for a file it cannot decode; for the cache that is a failed load.
    if (!clip || clip->IsEmpty()) return nullptr;
    return clip;
}

// Returns true only when the whole list is cached and the caller must answer itself. False means
// the matter is taken care of: either onFail has been called or a batch will answer later. The
// list is trimmed of blanks in place, so the caller goes on with the same URLs.
bool FileManager::GetFile(const engine::Object* owner, Answer answer, Failure onFail, Progress onProgress,
                          bool needData, std::vector<std::string>& urls) {
    std::erase(urls, std::string());
    if (urls.empty()) {
        DelegatesExtensions::SafeInvoke(onFail, EFailureReason::INTERNETCONNECTION, std::string(kNoInternet));
        return false;
    }
    // One unusable URL rejects the whole list before anything is downloaded.
    for (const auto& url : urls) {
        if (GetFileType(url) == EFileType::Invalid) {
            engine::Log::Warning("Download cache: a URL names no known file type");
            DelegatesExtensions::SafeInvoke(onFail, EFailureReason::INTERNETCONNECTION, std::string(kNoInternet));
            return false;
        }
    }
    // Checked before the network, so cached files are still served offline. If a single file is
    // missing, the whole list goes to a batch.
    if (IsFileDownloaded(urls)) return true;
    if (!NetworkReachable()) {
        DelegatesExtensions::SafeInvoke(onFail, EFailureReason::INTERNETCONNECTION, std::string(kNoInternet));
        return false;
    }
    const std::string id = BatchId(urls);
    // Requests without an owner share the id 0, so RemoveReference with a null owner reaches all
    // of them together.
    const std::int32_t ownerId = owner ? owner->GetInstanceID() : 0;
    downloadReferences_[std::to_string(ownerId)].push_back(id);
    // The final true tells the answer that the files were just downloaded; Get passes false for
    // files already cached.
    auto completion = [answer](const std::vector<std::string>& done, bool data) { answer(done, data, true); };
    // The same list asked for again while its batch runs joins that batch, which keeps one entry
    // per id in the map.
    if (auto running = currentDownloads_.find(id); running != currentDownloads_.end()) {
        running->second->AppendDownload(ownerId, completion, std::move(onProgress), std::move(onFail));
        return false;
    }
    auto batch = FMDownloadObject::CreateRequest(urls, completion, ownerId, id, std::move(onProgress),
                                                 std::move(onFail), needData);
    // The handler and the map entry are in place before the start, so a batch that ends early can
    // still be found and removed by OnComplete. The local pointer keeps it alive until
    // StartDownload returns.
    batch->OnDownloadComplete = [this](FMDownloadObject& ended) { OnComplete(ended); };
    currentDownloads_[id] = batch;
    batch->StartDownload(batch, *this, GetWorld().Service<engine::HttpClient>(), requestOptions_);
    return false;
}

// The shared route of the typed getters, which differ only in how `load` turns a URL into an item.
// An empty optional from `load` means the file could not be read.
template <class T>
void FileManager::Get(Complete<T> onComplete, const engine::Object* owner, Failure onFail, Progress onProgress,
                      bool needDataOnComplete, std::vector<std::string> urls,
                      std::function<std::optional<T>(const std::string& url, bool downloaded)> load) {
    auto answer = [onComplete, onFail, load](const std::vector<std::string>& done, bool needData, bool downloaded) {
        // Without data the caller can still tell the cases apart: an empty list means the files
        // were just downloaded, no list means they were already cached.
        if (!needData) {
            DelegatesExtensions::SafeInvoke(onComplete, downloaded ? std::optional(std::vector<T>()) : std::nullopt);
            return;
        }
        // All or nothing: if the third of five files cannot be read, the two loaded items are
        // dropped and only onFail is called.
        std::vector<T> items;
        for (const auto& url : done) {
            auto item = load(url, downloaded);
            if (!item) {
                // Gone from the cache, so the next request downloads it again instead of failing for good.
                engine::Log::Warning("Download cache: a cached file could not be read; it is removed");
                RemoveFile(url);
                DelegatesExtensions::SafeInvoke(onFail, EFailureReason::TECHNICAL, std::string());
                return;
            }
            items.push_back(std::move(*item));
        }
        DelegatesExtensions::SafeInvoke(onComplete, std::optional(std::move(items)));
    };
    if (!GetFile(owner, answer, onFail, onProgress, needDataOnComplete, urls)) return;
    // For cached files both callbacks run before Get returns, so callers must be ready for them
    // during the call itself.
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
                     // A null texture has to become an empty optional, because an optional that
                     // holds null would pass as a loaded item.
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

void FileManager::GetAudio(Complete<Clip> onComplete, const engine::Object* owner, Failure onFail, Progress onProgress,
                           bool needDataOnComplete, std::vector<std::string> urls) {
    Get<Clip>(std::move(onComplete), owner, std::move(onFail), std::move(onProgress), needDataOnComplete,
              std::move(urls), [](const std::string& url, bool) -> std::optional<Clip> {
                  auto clip = LoadAudioFromCache(url);
                  if (!clip) return std::nullopt;
                  return clip;
              });
}

void FileManager::GetAvailableImage(Complete<Texture> onComplete, const engine::Object* owner, Failure onFail,
                                    Progress onProgress, bool needDataOnComplete, std::vector<std::string> urls) {
    // With two of three URLs cached, the caller gets two textures in list order and nothing is
    // downloaded. If none is cached, the empty list makes GetFile report a failure.
    std::erase_if(urls, [](const std::string& url) { return !IsFileDownloaded(url); });
    GetImage(std::move(onComplete), owner, std::move(onFail), std::move(onProgress), needDataOnComplete,
             std::move(urls));
}

void FileManager::GetLocalImage(Complete<Texture> onComplete, LocalFailure onFail,
                                const std::vector<std::string>& urls) {
    std::vector<Texture> textures;
    try {
        for (const auto& path : urls) {
            const auto sprite = ResourceSprites::Load(path);
            // A sprite that is not found leaves a null in its place, so each texture keeps the
            // index of its path. Only an exception fails the whole call.
            textures.push_back(sprite ? sprite->GetTexture() : nullptr);
        }
    } catch (const std::exception& exception) {
        engine::Log::Error(std::string("Download cache: a built-in image could not be loaded: ") + exception.what());
        DelegatesExtensions::SafeInvoke(onFail, EFailureReason::TECHNICAL);
        return;
    }
    DelegatesExtensions::SafeInvoke(onComplete, std::optional(std::move(textures)));
}

// Finds a batch only by the list it was asked for, in the same order and with the same queries.
bool FileManager::IsDownloadInitiated(const std::vector<std::string>& urls) const {
    if (urls.empty()) return false;
    return currentDownloads_.contains(BatchId(urls));
}

// Ends the batch for all joined callers, not just the one who cancels; RemoveReference is the way
// to drop a single owner.
bool FileManager::CancelDownload(const std::vector<std::string>& urls) {
    if (urls.empty()) return false;
    const auto running = currentDownloads_.find(BatchId(urls));
    if (running == currentDownloads_.end()) return false;
    const auto batch = running->second;  // kept alive while it removes itself
    batch->OnFailure(EFailureReason::SELF, kCancelled);
    return true;
}

// With a batch it lets go of that one download, with null of all the owner's downloads. The owner
// is silenced but the downloads are not stopped.
void FileManager::RemoveReference(const engine::Object* owner, const FMDownloadObject* batch) {
    const std::int32_t ownerId = owner ? owner->GetInstanceID() : 0;
    const auto key = std::to_string(ownerId);
    const auto entry = downloadReferences_.find(key);
    if (entry == downloadReferences_.end()) return;
    auto& ids = entry->second;
    if (batch) {
        // Looked up by id, since the batch may have ended and left the map already.
        if (auto running = currentDownloads_.find(batch->Id()); running != currentDownloads_.end()) {
            running->second->NullCallBacks(ownerId);
        }
        if (auto it = std::find(ids.begin(), ids.end(), batch->Id()); it != ids.end()) ids.erase(it);
        // Empty lists are removed, so an owner without an entry has nothing noted and the early
        // return above covers it.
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
    // The id is copied because erasing the map entry may destroy the batch and its string. That
    // erase comes last, as the batch must not be used after it.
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

// Fresh downloads hold every answer in memory and write nothing until the whole list is in, so a failed
// or damaged download leaves the cached copies as they were.
#include "engine/data/JsonText.h"

namespace {

// Holds the owner as a registry key, not a pointer, because the owner may be destroyed while the
// download waits from frame to frame.
struct FreshCallbacks {
    FileManager::Complete<std::string> onComplete;
    FileManager::Failure onFail;
    FileManager::Progress onProgress;
    engine::ObjectRegistry::Key owner;
    bool hasOwner = false;

    // A request made without an owner is always heard; one with an owner falls silent once the key
    // no longer resolves.
    bool Heard() const { return !hasOwner || engine::ObjectRegistry::Resolve(owner); }
    void Fail(EFailureReason reason, const std::string& text) const {
        if (Heard()) DelegatesExtensions::SafeInvoke(onFail, reason, text);
    }
    void Progress(float percent) const {
        if (Heard()) DelegatesExtensions::SafeInvoke(onProgress, percent);
    }
};

// The failure a finished request stands for, as a batch reports it.
void FailFreshRequest(const FreshCallbacks& calls, const engine::HttpRequest& request) {
    const std::string& error = request.ErrorText();
    engine::Log::Warning("Download Failed for Url ->  " + WithoutQuery(request.Url()) + "  , Error  -> " + error);
    std::string lower = error;
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // The disk text is tested first, so it wins over a network error, and in lower case, so "Disk
    // Full" matches too.
    if (lower.find("disk full") != std::string::npos)
        calls.Fail(EFailureReason::STORAGEFULL, "Disk full");
    else if (request.IsNetworkError())
        calls.Fail(EFailureReason::INTERNETCONNECTION, error);
    else
        calls.Fail(EFailureReason::TECHNICAL, "");
}

// The parameters are taken by value so that they live in the coroutine across its waits. urls[i]
// belongs to requests[i], and the list must not be empty, as its size is a divisor below.
engine::Routine RunFreshDownload(std::vector<std::string> urls,
                                 std::vector<std::shared_ptr<engine::HttpRequest>> requests, FreshCallbacks calls,
                                 bool needData) {
    calls.Progress(0.0f);
    for (;;) {
        co_await engine::Wait::NextFrame();
        double received = 0.0;
        const engine::HttpRequest* failed = nullptr;
        bool allDone = true;
        for (const auto& request : requests) {
            if (request->IsDone() && !request->Succeeded()) failed = request.get();
            allDone = allDone && request->IsDone();
            // A finished request counts as 1 and a running one as its share. With three requests
            // at done, 0.5 and 0, the sum 1.5 gives 50 percent; fractions are cut off, so 66.7 is
            // reported as 66.
            received += request->IsDone() ? 1.0 : std::clamp(request->DownloadProgress(), 0.0, 1.0);
        }
        if (failed) {
            // One failure ends the whole list, so the other requests are stopped as well.
            for (const auto& request : requests) request->Abort();
            FailFreshRequest(calls, *failed);
            co_return;
        }
        if (allDone) break;
        calls.Progress(static_cast<float>(static_cast<int>(received / static_cast<double>(requests.size()) * 100.0)));
    }
    // All data files are parsed before the first one is saved; checking and saving in one loop
    // could replace some files before a bad one is found.
    for (std::size_t i = 0; i < urls.size(); ++i) {
        if (FileManager::GetFileType(urls[i]) == EFileType::Data &&
            !engine::JsonText::Parse(requests[i]->Text(), engine::JsonText::kDefaultMaxDepth, urls[i])) {
            engine::Log::Warning("Download cache: a downloaded data file is not JSON; the cached copy stays");
            calls.Fail(EFailureReason::TECHNICAL, "");
            co_return;
        }
    }
    for (std::size_t i = 0; i < urls.size(); ++i) {
        if (!FileManager::SaveToCache(urls[i], *requests[i])) {
            calls.Fail(EFailureReason::STORAGEFULL, "Disk full");
            co_return;
        }
    }
    calls.Progress(100.0f);
    // By now the files are saved, so an owner that is gone loses only its callback and the cache
    // still has the new copies.
    if (!calls.Heard()) co_return;
    if (!needData) {
        DelegatesExtensions::SafeInvoke(calls.onComplete, std::optional(std::vector<std::string>()));
        co_return;
    }
    std::vector<std::string> texts;
    // The texts are read back from the cache, not taken from the responses, so the caller gets
    // them just as GetData would give them.
    for (const auto& url : urls) {
        auto text = FileManager::LoadDataFromCache(url);
        if (!text) {
            engine::Log::Warning("Download cache: a cached file could not be read");
            calls.Fail(EFailureReason::TECHNICAL, "");
            co_return;
        }
        texts.push_back(std::move(*text));
    }
    DelegatesExtensions::SafeInvoke(calls.onComplete, std::optional(std::move(texts)));
}

}  // namespace

// These requests enter neither map, so they never join a batch, and IsDownloadInitiated,
// CancelDownload and RemoveReference do not see them. Callbacks stop only when the owner is gone.
void FileManager::GetFreshData(Complete<std::string> onComplete, const engine::Object* owner, Failure onFail,
                               Progress onProgress, bool needDataOnComplete, std::vector<std::string> urls) {
    std::erase(urls, std::string());
    const bool known = std::all_of(urls.begin(), urls.end(),
                                   [](const std::string& url) { return GetFileType(url) != EFileType::Invalid; });
    if (!known) engine::Log::Warning("Download cache: a URL names no known file type");
    // all_of is true for an empty list, so emptiness needs its own test here.
    if (urls.empty() || !known || !NetworkReachable()) {
        DelegatesExtensions::SafeInvoke(onFail, EFailureReason::INTERNETCONNECTION, std::string(kNoInternet));
        return;
    }
    FreshCallbacks calls{std::move(onComplete), std::move(onFail), std::move(onProgress),
                         owner ? owner->RegistryKey() : engine::ObjectRegistry::Key{}, owner != nullptr};
    std::vector<std::shared_ptr<engine::HttpRequest>> requests;
    auto& http = GetWorld().Service<engine::HttpClient>();
    // All requests start here, in list order, which gives the coroutine its matching indexes. The
    // list is moved away only afterwards.
    for (const auto& url : urls) requests.push_back(http.Get(url, requestOptions_));
    StartCoroutine(RunFreshDownload(std::move(urls), std::move(requests), std::move(calls), needDataOnComplete));
}
