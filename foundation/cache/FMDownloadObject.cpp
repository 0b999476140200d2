/*
 * Downloads a batch of files into the cache and tells its listeners how it went. The constructor
 * sorts out which URLs still need fetching, StartDownload opens one request for each, and the Run
 * coroutine polls them once a frame. HandleFinished saves each finished request or ends the batch
 * through OnFailure; once the success count equals the request count, Complete runs. Both endings
 * set over_, drop the callbacks and raise OnDownloadComplete, so a batch that has ended stays
 * ended.
 */
#include "foundation/cache/FMDownloadObject.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/net/HttpClient.h"
#include "foundation/utilities/Utilities.h"
#include "foundation/cache/FileManager.h"
#include "ui/utilities/DelegatesExtensions.h"

namespace {

// Without a '?' find gives npos and substr returns the whole text; "a.png?p=3" becomes "a.png".
std::string WithoutQuery(const std::string& url) { return url.substr(0, url.find('?')); }

// The clock is joined with a counter so that two batches made within the same clock tick still get
// different tokens.
std::string RandomToken() {
    // Only used to make each batch's query differ; no identifier of anyone.
    static std::uint64_t counter = 0;
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return Utilities::GetMD5CheckSum(std::to_string(now) + ":" + std::to_string(++counter));
}

// Just the text is lowered, so part must be passed in lower case.
bool ContainsNoCase(std::string text, std::string_view part) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text.find(part) != std::string::npos;
}

}  // namespace

FMDownloadObject::FMDownloadObject(std::vector<std::string> urls, Completion onComplete, std::int32_t ownerId,
                                   std::string id, Progress onProgress, Failure onFailure, bool needDataOnComplete)
    : id_(std::move(id)), needDataOnComplete_(needDataOnComplete), urls_(std::move(urls)), ownerId_(ownerId) {
    AppendDownload(ownerId, std::move(onComplete), std::move(onProgress), std::move(onFailure));
    const std::string token = RandomToken();
    std::size_t k = 0;
    for (auto& url : urls_) {
        // A cached file stays in urls_, and so in the completion list, but gets no request.
        if (FileManager::IsFileDownloaded(url)) continue;
        // Token characters are dealt out one per URL and start over when used up: with a token
        // "ab" the third download gets "a" again.
        if (k >= token.size()) k = 0;
        // A query that already exists gets one more parameter, never a second "?".
        url += (url.find('?') == std::string::npos ? "?p=" : "&p=") + std::string(1, token[k++]);
        downloadUrls_.push_back(url);
    }
}

std::shared_ptr<FMDownloadObject> FMDownloadObject::CreateRequest(std::vector<std::string> urls, Completion onComplete,
                                                                  std::int32_t ownerId, std::string id,
                                                                  Progress onProgress, Failure onFailure,
                                                                  bool needDataOnComplete) {
    return std::make_shared<FMDownloadObject>(std::move(urls), std::move(onComplete), ownerId, std::move(id),
                                              std::move(onProgress), std::move(onFailure), needDataOnComplete);
}

void FMDownloadObject::StartDownload(const std::shared_ptr<FMDownloadObject>& self, engine::Component& host,
                                     engine::HttpClient& http, const engine::HttpOptions& options) {
    // Several requesters may share a batch, so a second start must not open the requests again.
    if (started_) return;
    started_ = true;
    for (const auto& url : downloadUrls_) requests_.push_back(http.Get(url, options));
    // Runs parallel to requests_ by index and marks the ones already dealt with, so that none is
    // saved or counted twice.
    handled_.assign(requests_.size(), false);
    ReportProgress(0.0f);
    // Passing self gives the coroutine a share in the ownership, which keeps the batch alive until
    // Run ends.
    host.StartCoroutine(Run(self));
}

// Empty callbacks are not stored. ownerId lets NullCallBacks remove one requester's entries later
// without touching the others.
void FMDownloadObject::AppendDownload(std::int32_t ownerId, Completion onComplete, Progress onProgress,
                                      Failure onFailure) {
    if (onComplete) completions_.push_back({ownerId, std::move(onComplete)});
    if (onProgress) progress_.push_back({ownerId, std::move(onProgress)});
    if (onFailure) failures_.push_back({ownerId, std::move(onFailure)});
}

engine::Routine FMDownloadObject::Run(std::shared_ptr<FMDownloadObject> self) {
    while (!self->over_) {
        // Waiting comes first, so even a fully cached batch, with no requests at all, completes on
        // a later frame and not inside StartDownload.
        co_await engine::Wait::NextFrame();
        // over_ is tested again on each pass because handling a request can end the batch.
        for (std::size_t i = 0; i < self->requests_.size() && !self->over_; ++i) {
            const auto& request = *self->requests_[i];
            if (self->handled_[i] || !request.IsDone()) continue;
            self->handled_[i] = true;
            if (!self->HandleFinished(request)) break;
        }
        if (self->over_) break;
        // The counter rises only for files that were saved, and one failure ends the whole batch,
        // so equality means that each request succeeded.
        if (self->downloadCounter_ == static_cast<std::int32_t>(self->requests_.size())) {
            self->Complete();
            break;
        }
        self->ReportProgress(static_cast<float>(self->CurrentProgress()));
    }
}

bool FMDownloadObject::HandleFinished(const engine::HttpRequest& request) {
    const std::string url = WithoutQuery(request.Url());
    if (request.Succeeded()) {
        // Saved under the URL without its query, since the added parameter differs between batches
        // and must not become part of the cache key.
        if (!FileManager::SaveToCache(url, request)) {
            OnFailure(EFailureReason::STORAGEFULL, "Disk full");
            return false;
        }
        ++downloadCounter_;
        return true;
    }
    const std::string& error = request.ErrorText();
    engine::Log::Warning("Download Failed for Url ->  " + url + "  , Error  -> " + error);
    if (ContainsNoCase(error, "disk full")) OnFailure(EFailureReason::STORAGEFULL, "Disk full");
    // Refused connections and connect or stall time-outs: the network is the cause.
    else if (request.IsNetworkError())
        OnFailure(EFailureReason::INTERNETCONNECTION, error);
    else
        OnFailure(EFailureReason::TECHNICAL, "");
    return false;
}

// Averages the requests with equal weight, whatever their file sizes: one finished, one half done
// and one not begun give 1.5 / 3, so 50. The fraction is cut off, not rounded.
int FMDownloadObject::CurrentProgress() const {
    // Avoids a division by zero; nothing to fetch counts as done.
    if (requests_.empty()) return 100;
    double sum = 0.0;
    for (std::size_t i = 0; i < requests_.size(); ++i) {
        const double fraction = handled_[i] ? 1.0 : requests_[i]->DownloadProgress();
        sum += std::clamp(fraction, 0.0, 1.0);
    }
    return static_cast<int>(sum / static_cast<double>(requests_.size()) * 100.0);
}

void FMDownloadObject::ReportProgress(float percent) {
    const auto listeners = progress_;  // a listener may release the batch
    for (const auto& listener : listeners) DelegatesExtensions::SafeInvoke(listener.callback, percent);
}

void FMDownloadObject::Complete() {
    // Set before any callback runs, so that an OnFailure call from a listener returns at once.
    Stop();
    // Has to come before NullCallBacks, which drops the progress listeners.
    ReportProgress(100.0f);
    for (auto& url : urls_) url = WithoutQuery(url);
    // Moved into a local list, so a callback that adds or removes listeners cannot disturb the
    // loop below.
    const auto completions = std::move(completions_);
    NullCallBacks();
    for (const auto& completion : completions)
        DelegatesExtensions::SafeInvoke(completion.callback, urls_, needDataOnComplete_);
    if (OnDownloadComplete) OnDownloadComplete(*this);
}

void FMDownloadObject::OnFailure(EFailureReason reason, const std::string& failureString) {
    // The first outcome wins; a later failure after completion, Stop or another failure is
    // ignored.
    if (over_) return;
    if (failureString.find("SSL CA certificate error") != std::string::npos) ReportProgress(0.0f);
    Stop();
    // One failed file fails the batch, so the remaining transfers are cancelled as well.
    for (const auto& request : requests_) request->Abort();
    const auto failures = std::move(failures_);
    NullCallBacks();
    for (const auto& failure : failures) DelegatesExtensions::SafeInvoke(failure.callback, reason, failureString);
    // Raised on failure as well as on success, after the requesters' own callbacks.
    if (OnDownloadComplete) OnDownloadComplete(*this);
}

void FMDownloadObject::NullCallBacks() {
    completions_.clear();
    failures_.clear();
    progress_.clear();
}

// Lets one requester withdraw while the download goes on for the others.
void FMDownloadObject::NullCallBacks(std::int32_t ownerId) {
    const auto ofOwner = [ownerId](const auto& owned) { return owned.ownerId == ownerId; };
    std::erase_if(completions_, ofOwner);
    std::erase_if(failures_, ofOwner);
    std::erase_if(progress_, ofOwner);
}

// Just sets the flag: requests are not aborted and no callback is called here. Run leaves its loop
// the next time it checks.
void FMDownloadObject::Stop() { over_ = true; }
