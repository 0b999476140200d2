#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/net/HttpOptions.h"
#include "engine/net/HttpRequest.h"
#include "foundation/cache/EFailureReason.h"

namespace engine {
class Component;
class HttpClient;
}  // namespace engine

// One download batch: the missing files of a URL list fetched in parallel, with every joined caller's
// callbacks. It knows nothing of file types; each caller's completion loads what it needs from the cache.
class FMDownloadObject {
public:
    using Progress = std::function<void(float)>;
    using Failure = std::function<void(EFailureReason, const std::string&)>;
    // Receives the batch's URLs (queries removed) and whether data is wanted.
    using Completion = std::function<void(const std::vector<std::string>& urls, bool needData)>;

    FMDownloadObject(std::vector<std::string> urls, Completion onComplete, std::int32_t ownerId, std::string id,
                     Progress onProgress, Failure onFailure, bool needDataOnComplete);

    static std::shared_ptr<FMDownloadObject> CreateRequest(std::vector<std::string> urls, Completion onComplete,
                                                           std::int32_t ownerId, std::string id, Progress onProgress,
                                                           Failure onFailure, bool needDataOnComplete);

    // Sends the requests once and reports progress 0 at once; later reports come every frame from `host`.
    void StartDownload(const std::shared_ptr<FMDownloadObject>& self, engine::Component& host, engine::HttpClient& http,
                       const engine::HttpOptions& options = {});
    // Another caller joins: every joined caller hears the same progress, completion and failure.
    void AppendDownload(std::int32_t ownerId, Completion onComplete, Progress onProgress, Failure onFailure);
    void OnFailure(EFailureReason reason, const std::string& failureString);
    // Silences the batch; the download itself goes on and still fills the cache.
    void NullCallBacks();
    // Silences one owner's callbacks only; the other joined callers still hear the batch.
    void NullCallBacks(std::int32_t ownerId);

    const std::string& Id() const { return id_; }
    std::int32_t OwnerId() const { return ownerId_; }
    const std::vector<std::string>& Urls() const { return urls_; }
    const std::vector<std::shared_ptr<engine::HttpRequest>>& Requests() const { return requests_; }
    bool IsDownloadStarted() const { return started_; }
    bool IsOver() const { return over_; }

    // Raised once when the batch ends either way.
    std::function<void(FMDownloadObject&)> OnDownloadComplete;

private:
    static engine::Routine Run(std::shared_ptr<FMDownloadObject> self);
    void ReportProgress(float percent);
    int CurrentProgress() const;
    // True when the request has been handled and the batch goes on.
    bool HandleFinished(const engine::HttpRequest& request);
    void Complete();
    void Stop();

    template <class F>
    struct Owned {
        std::int32_t ownerId;
        F callback;
    };
    std::vector<Owned<Progress>> progress_;
    std::vector<Owned<Completion>> completions_;
    std::vector<Owned<Failure>> failures_;
    std::vector<std::shared_ptr<engine::HttpRequest>> requests_;
    std::vector<std::string> downloadUrls_;
    std::vector<bool> handled_;
    std::string id_;
    bool needDataOnComplete_ = true;
    std::vector<std::string> urls_;
    bool started_ = false;
    bool over_ = false;
    std::int32_t downloadCounter_ = 0;
    std::int32_t ownerId_ = 0;
};
