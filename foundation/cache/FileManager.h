#pragma once

// Download cache: files named by URL fetched over the engine's HTTP client and kept under Save/<type>/,
// handed back as JSON texts, textures, audio clips or local paths. Missing files of one request go as one
// batch; a second request for the same URL list joins the running batch. Requests time out (connect and
// stall; the engine's defaults unless SetRequestOptions says otherwise) and then fail with
// INTERNETCONNECTION. Cache paths never leave their folder: a URL whose name pieces decode to "/", "\" or
// ".." is Invalid. Logs carry no query texts and no identifiers.
// Size limits and eviction (IsCacheFull, MakeSpaceForFile) are there for callers that want them; nothing
// enforces them on its own. Reads no switches.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/files/FileIo.h"
#include "engine/net/HttpOptions.h"
#include "engine/render/Texture.h"
#include "foundation/cache/EFileType.h"
#include "foundation/cache/FMDownloadObject.h"
#include "foundation/utilities/Utilities.h"
#include "foundation/singletons/GenericSingleton.h"

class FileManager : public GenericSingleton<FileManager> {
public:
    template <class T>
    using Complete = std::function<void(const std::optional<std::vector<T>>&)>;
    using Failure = FMDownloadObject::Failure;
    using Progress = FMDownloadObject::Progress;
    using Texture = std::shared_ptr<engine::Texture>;
    using Clip = std::shared_ptr<const engine::AudioClip>;
    using LocalFailure = std::function<void(EFailureReason)>;

    static constexpr Utilities::ESaveTypes DataSaveType = Utilities::ESaveTypes::Unreadable;
    static constexpr const char* kNoInternet = "no internet connection";
    static constexpr const char* kCancelled = "cancelled by user";
    // The album that stands in for the device folder DCIM/LunaBell.
    static constexpr const char* kGalleryAlbum = "LunaBell";

    // The completion gets no list when `needDataOnComplete` is false.
    void GetData(Complete<std::string> onComplete, const engine::Object* owner, Failure onFail, Progress onProgress,
                 bool needDataOnComplete, std::vector<std::string> urls);
    void GetImage(Complete<Texture> onComplete, const engine::Object* owner, Failure onFail, Progress onProgress,
                  bool needDataOnComplete, std::vector<std::string> urls);
    // Plain cache paths when everything was cached, "file://" paths after a download.
    void GetVideo(Complete<std::string> onComplete, const engine::Object* owner, Failure onFail, Progress onProgress,
                  bool needDataOnComplete, std::vector<std::string> urls);
    // Clips in the caller's order.
    void GetAudio(Complete<Clip> onComplete, const engine::Object* owner, Failure onFail, Progress onProgress,
                  bool needDataOnComplete, std::vector<std::string> urls);
    // GetData that downloads every URL, cached or not. The cache keeps its copies until the whole list has
    // arrived and every data file parses as JSON; only then is each file (and its integrity entry)
    // replaced. The callbacks are dropped once the owner is destroyed.
    void GetFreshData(Complete<std::string> onComplete, const engine::Object* owner, Failure onFail,
                      Progress onProgress, bool needDataOnComplete, std::vector<std::string> urls);

    // GetImage for only those URLs of the list that are cached, in order.
    void GetAvailableImage(Complete<Texture> onComplete, const engine::Object* owner, Failure onFail,
                           Progress onProgress, bool needDataOnComplete, std::vector<std::string> urls);
    // Built-in textures by resource path ("Popups/Star", no extension), in order, within the call; an
    // absent resource is an empty entry.
    static void GetLocalImage(Complete<Texture> onComplete, LocalFailure onFail, const std::vector<std::string>& urls);

    bool IsDownloadInitiated(const std::vector<std::string>& urls) const;
    bool CancelDownload(const std::vector<std::string>& urls);
    // Releases the owner's callbacks, of one batch or (none given) of all its batches; callers that joined
    // the same batch for other owners still hear it.
    void RemoveReference(const engine::Object* owner, const FMDownloadObject* batch = nullptr);
    std::size_t RunningCount() const { return currentDownloads_.size(); }
    // Time-outs of the batches started from now on; bodies always go to memory.
    const engine::HttpOptions& RequestOptions() const { return requestOptions_; }
    void SetRequestOptions(engine::HttpOptions options);

    static std::string GetFileName(std::string_view url);
    static std::string GetFileFormat(std::string_view url);
    static EFileType GetFileType(std::string_view url);
    // Empty for an Invalid URL.
    static std::filesystem::path GetFilePath(std::string_view url);
    static std::string GetLocalFileName(std::string_view urlOrPath);
    static std::string BatchId(const std::vector<std::string>& urls);

    static bool IsFileDownloaded(std::string_view url);
    static bool IsFileDownloaded(const std::vector<std::string>& urls);
    static void RemoveFile(std::string_view url);
    static void RemoveSingleFile(const std::filesystem::path& file);
    static void RemoveFolder(EFileType folderType);
    // Regular files of the folder and its subfolders, in MiB; 0 when the cache root does not exist.
    static double GetDirectorySizeInMb(const std::filesystem::path& folder);
    // True when the type's cache folder and the incoming file together reach the type's limit.
    static bool IsCacheFull(EFileType type, std::uintmax_t incomingBytes);
    // Deletes the least recently read files of the type's folder until the incoming file fits.
    static void MakeSpaceForFile(EFileType type, std::uintmax_t incomingBytes);
    // Writes <fileName>.jpg into the gallery's LunaBell album; a name that is not one plain name is refused.
    static void SaveImageToGallery(const std::string& fileName, std::span<const std::uint8_t> bytes);
    // False when the file could not be written; the former copy, if any, is then left as it was. `io` is
    // the disk of media files (data files keep their integrity entry through Utilities::SaveJson).
    static bool SaveToCache(std::string_view url, const engine::HttpRequest& request,
                            engine::FileIo& io = engine::FileIo::System());
    static std::optional<std::string> LoadDataFromCache(std::string_view url);
    static Texture LoadImageFromCache(std::string_view url);
    static Clip LoadAudioFromCache(std::string_view url);

protected:
    bool IsPersistant() const override { return true; }
    // A second manager removes itself while the first one lives; a new world gets its own.
    void Awake() override;

private:
    using Answer = std::function<void(const std::vector<std::string>& urls, bool needData, bool downloaded)>;
    // True when every URL is cached; otherwise it has failed or started or joined a batch.
    bool GetFile(const engine::Object* owner, Answer answer, Failure onFail, Progress onProgress, bool needData,
                 std::vector<std::string>& urls);
    template <class T>
    void Get(Complete<T> onComplete, const engine::Object* owner, Failure onFail, Progress onProgress,
             bool needDataOnComplete, std::vector<std::string> urls,
             std::function<std::optional<T>(const std::string& url, bool downloaded)> load);
    void OnComplete(FMDownloadObject& batch);

    std::map<std::string, std::shared_ptr<FMDownloadObject>> currentDownloads_;
    std::map<std::string, std::vector<std::string>> downloadReferences_;
    engine::HttpOptions requestOptions_;
};
