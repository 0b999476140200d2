/*
 * Runs transfers side by side on one libcurl multi handle, moved on by repeated calls to Perform.
 * Add builds a Transfer and gives libcurl its address, and OnHeader and OnBody then fill in the
 * request while curl_multi_perform runs. Transfers that end, stall or are aborted leave through
 * Remove, which closes the libcurl handle and hands back the request. Finish is called only after
 * that, so whatever it sets off meets a list that no longer holds the transfer.
 */
#include "CurlMulti.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <exception>
#include <mutex>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/FileUrl.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Texts callers look for: the download cache reads "SSL CA certificate error" and "disk full".
struct CurlErrorName {
    CURLcode code;
    std::string_view text;
};
// Codes not listed here get libcurl's own text in Complete.
constexpr CurlErrorName kCurlErrorNames[] = {
    {CURLE_PEER_FAILED_VERIFICATION, "SSL CA certificate error"},
    {CURLE_SSL_CACERT_BADFILE, "SSL CA certificate error"},
    // Only the connect time-out is left to libcurl; the stall time-out is ours.
    {CURLE_OPERATION_TIMEDOUT, "Timed out: no connection in time"},
    {CURLE_COULDNT_CONNECT, "Cannot connect to destination host"},
    {CURLE_COULDNT_RESOLVE_HOST, "Cannot resolve destination host"},
    {CURLE_PARTIAL_FILE, "Received fewer bytes than announced"},
    {CURLE_GOT_NOTHING, "Empty reply from server"},
};

// Global set-up must come before other libcurl use and may not be safe to run from two threads at
// once, so all CurlMulti objects share this one call.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Memory set aside for a body before it arrives; a bigger answer grows as its bytes come.
constexpr curl_off_t kMaxReservedBody = 8 * 1024 * 1024;

// file:// has no query; "?..." and "#..." would otherwise become part of the file name.
std::string CurlUrl(const std::string& url) {
    if (!FileUrl::IsFileUrl(url)) return url;
    return url.substr(0, url.find_first_of("?#"));
}

// URLs can carry tokens in their query; logs keep only what comes before it.
std::string_view WithoutQuery(std::string_view url) { return url.substr(0, url.find_first_of("?#")); }

}  // namespace

// What one transfer needs while libcurl works on it. libcurl and the request's abort closure both
// hold its address, so it stays in one place on the heap and is freed only after its easy handle
// is closed.
struct CurlMulti::Transfer {
    CURL* easy = nullptr;
    std::shared_ptr<HttpRequest> request;
    std::unique_ptr<AtomicFile> file;
    // Set by OnBody when it gives up, because libcurl itself would only report a failed write.
    std::string writeError;
    // The start of the current silence: headers and body data renew it, and so does CheckStalls
    // while a transfer is queued.
    SteadyClock::time_point lastByte;
    SteadyClock::time_point started;
    // Once true it stays true, and CheckStalls then applies the shorter stall limit.
    bool requestSent = false;
    bool answered = false;  // stopAtAnswer: the status line (or a file's first byte) came
    // libcurl writes here directly, so the buffer has to live as long as the easy handle.
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

// Transfers above the per-host limit wait in libcurl's own queue, which is why CheckStalls has to
// tell waiting from stalling.
CurlMulti::CurlMulti(long maxHostConnections) {
    InitCurlOnce();
    multi_ = curl_multi_init();
    curl_multi_setopt(static_cast<CURLM*>(multi_), CURLMOPT_MAX_HOST_CONNECTIONS, maxHostConnections);
}

CurlMulti::~CurlMulti() {
    while (!transfers_.empty()) {
        auto request = Remove(transfers_.back().get());
        // Others may still hold the request, so it is finished as aborted, but with onDone_
        // cleared so that it cannot be called while this object is being destroyed.
        request->onDone_ = nullptr;
        request->Finish(HttpRequest::ErrorKind::Aborted, "Request aborted");
    }
    // Comes last, since libcurl wants the easy handles removed before the multi handle is closed.
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

// Write callback, run by libcurl for each chunk of the body. Returning anything but the number of
// bytes received stops the transfer with a write error.
std::size_t CurlMulti::OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    HttpRequest& request = *transfer.request;
    const std::size_t bytes = size * count;
    transfer.lastByte = SteadyClock::now();
    if (request.options_.stopAtAnswer) {
        transfer.answered = true;
        return CURL_WRITEFUNC_ERROR;
    }
    // No exception may unwind through libcurl's C frames: a body that cannot be held fails the request.
    try {
        // A negative value means the length is not known. libcurl also reports -1 in that case, so
        // the question is asked again with each chunk until there is an answer.
        if (request.expected_ < 0) {
            curl_off_t length = -1;
            curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
            request.expected_ = length;
            // The length is the server's word, so it never sizes more than a modest buffer up front.
            if (length > 0 && !transfer.file)
                request.body_.reserve(static_cast<std::size_t>(std::min<curl_off_t>(length, kMaxReservedBody)));
        }
        // A saved download goes to the file alone, and body_ stays empty.
        if (transfer.file) {
            if (!transfer.file->Append(data, bytes)) {
                transfer.writeError = transfer.file->ErrorText();
                return CURL_WRITEFUNC_ERROR;
            }
        } else {
            request.body_.insert(request.body_.end(), data, data + bytes);
        }
    } catch (const std::exception&) {
        transfer.writeError = "Not enough memory for the answer";
        return CURL_WRITEFUNC_ERROR;
    }
    // Counted only once the chunk is stored. CheckStalls also takes a count above zero as proof
    // that the request went out.
    request.downloaded_ += bytes;
    return bytes;
}

// Header callback, run once per header line. With stopAtAnswer the first status line ends the
// transfer, so a redirect is reported with its own 3xx code and is not followed.
std::size_t CurlMulti::OnHeader(char*, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    transfer.lastByte = SteadyClock::now();
    if (transfer.request->options_.stopAtAnswer) {
        // The first header line is the status line; libcurl has parsed it by now. Returning short stops the transfer.
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &transfer.request->responseCode_);
        transfer.answered = true;
        return 0;
    }
    return size * count;
}

// Returns false if the transfer could not start, and the request has then already been finished
// with an error. On true, transfers_ owns the transfer, which moves on only while Perform is being
// called.
bool CurlMulti::Add(const std::shared_ptr<HttpRequest>& request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    const HttpOptions& options = request->Options();
    // Opened before any libcurl handle exists, so a failure here leaves nothing of libcurl's to
    // close.
    if (!options.saveTo.empty() && request->GetMethod() == HttpRequest::Method::Get) {
        transfer->file = std::make_unique<AtomicFile>(options.saveTo);
        if (!transfer->file->Open()) {
            Log::Error("[net] cannot save " + std::string(WithoutQuery(request->Url())) + ": " +
                       transfer->file->ErrorText());
            request->Finish(HttpRequest::ErrorKind::Network, transfer->file->ErrorText());
            return false;
        }
    }
    CURL* easy = curl_easy_init();
    transfer->easy = easy;
    const std::string url = CurlUrl(request->Url());
    // libcurl copies string options, so the local string may go away after this function.
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A server must never redirect us onto the local disk.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, options.followRedirects ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(options.maxRedirects));
    // Seconds become whole milliseconds, 1.5 giving 1500. A result of 0 selects libcurl's built-in
    // default, not an immediate time-out.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout * 1000.0));
    // Keeps libcurl from using signals for time-outs, which do not mix with threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlMulti::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlMulti::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    // Lets Perform get from a finished easy handle back to its Transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "merrowin-engine");
    // Sends a HEAD and keeps libcurl from waiting for the body that the headers announce.
    if (request->GetMethod() == HttpRequest::Method::Head) curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    transfer->lastByte = SteadyClock::now();
    transfer->started = transfer->lastByte;
    // On failure the handle never joined the multi handle or the list, so it is closed here and
    // not through Remove.
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        Log::Error("[net] cannot start " + std::string(WithoutQuery(request->Url())));
        request->Finish(HttpRequest::ErrorKind::Network, "Cannot start the request");
        return false;
    }
    // Taken before the move below. The list may reallocate as it grows, but that moves only the
    // unique_ptrs, so this address stays valid.
    Transfer* raw = transfer.get();
    request->abort_ = [this, raw] { Abort(raw); };
    transfers_.push_back(std::move(transfer));
    return true;
}

// The transfer must be in the list, as the search result is used unchecked. The Transfer is freed
// on return, so the caller's pointer is dead afterwards, while the returned request lives on for
// Finish. onRemoved_ runs before that Finish, and during destruction too.
std::shared_ptr<HttpRequest> CurlMulti::Remove(Transfer* transfer) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer->easy);
    curl_easy_cleanup(transfer->easy);
    auto it = std::find_if(transfers_.begin(), transfers_.end(), [&](const auto& t) { return t.get() == transfer; });
    std::unique_ptr<Transfer> owned = std::move(*it);
    transfers_.erase(it);
    owned->request->abort_ = nullptr;
    if (onRemoved_) onRemoved_();
    return std::move(owned->request);  // the file, if any, is discarded with `owned`
}

void CurlMulti::Abort(Transfer* transfer) {
    auto request = Remove(transfer);
    request->Finish(HttpRequest::ErrorKind::Aborted, "Request aborted");
}

// Looks at the back of the list afresh each time, because Abort erases from it.
void CurlMulti::AbortAll() {
    while (!transfers_.empty()) Abort(transfers_.back().get());
}

// Turns libcurl's result into an Outcome but leaves Finish to Perform. Everything needed from the
// easy handle is read first, since Remove at the end destroys the transfer and the reference with
// it.
CurlMulti::Outcome CurlMulti::Complete(Transfer& transfer, int curlCode) {
    HttpRequest& request = *transfer.request;
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    request.responseCode_ = status;
    char* effective = nullptr;
    curl_easy_getinfo(transfer.easy, CURLINFO_EFFECTIVE_URL, &effective);
    // The text belongs to the easy handle, so it is copied before Remove closes that handle.
    request.effectiveUrl_ = effective ? effective : request.Url();
    // Still unknown if OnBody never ran, as with a HEAD, so the announced length is picked up
    // here.
    if (request.expected_ < 0) {
        curl_off_t length = -1;
        curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        request.expected_ = length;
    }

    HttpRequest::ErrorKind error = HttpRequest::ErrorKind::None;
    std::string text;
    // Stopping at the answer aborts the transfer on purpose.
    const auto code = transfer.answered ? CURLE_OK : static_cast<CURLcode>(curlCode);
    // The order matters: Commit is reached only when the transfer succeeded and the status is
    // below 400, so an error page or a partial body never becomes the saved file.
    if (code != CURLE_OK) {
        error = HttpRequest::ErrorKind::Network;
        if (!transfer.writeError.empty()) {
            text = transfer.writeError;
        } else {
            const auto* name = std::find_if(std::begin(kCurlErrorNames), std::end(kCurlErrorNames),
                                            [&](const CurlErrorName& n) { return n.code == code; });
            text = name != std::end(kCurlErrorNames) ? std::string(name->text) : std::string(curl_easy_strerror(code));
            // Adds libcurl's detail for this very transfer to the general text.
            if (transfer.errorBuffer[0] != '\0') text += std::string(": ") + transfer.errorBuffer;
        }
    } else if (status >= 400) {
        error = HttpRequest::ErrorKind::Http;
        text = "HTTP error " + std::to_string(status);
    } else if (transfer.file && !transfer.answered && !transfer.file->Commit()) {
        error = HttpRequest::ErrorKind::Network;
        text = transfer.file->ErrorText();
    }
    if (error != HttpRequest::ErrorKind::None)
        Log::Warning("[net] " + std::string(WithoutQuery(request.Url())) + " failed: " + text);
    return Outcome{Remove(&transfer), error, std::move(text)};
}

// Applies two limits: the total time since Add against the deadline, and the silence since
// lastByte against the stall limit.
void CurlMulti::CheckStalls(std::vector<Outcome>& outcomes) {
    const auto now = SteadyClock::now();
    // Collected first and removed in a second loop, because Remove erases from the list being
    // walked.
    std::vector<std::pair<Transfer*, std::string>> stalled;
    for (const auto& transfer : transfers_) {
        const HttpOptions& options = transfer->request->Options();
        // Time spent queued for a connection counts here, although it does not count as a stall.
        if (std::chrono::duration<double>(now - transfer->started).count() > options.deadline) {
            stalled.emplace_back(transfer.get(),
                                 "Timed out: not done within " + std::to_string(options.deadline) + " s");
            continue;
        }
        // Polls libcurl's timers and counters until one of them shows that the request has gone
        // out.
        if (!transfer->requestSent) {
            curl_off_t lookup = 0;
            curl_off_t connect = 0;
            curl_off_t pretransfer = 0;
            long sent = 0;
            curl_easy_getinfo(transfer->easy, CURLINFO_NAMELOOKUP_TIME_T, &lookup);
            curl_easy_getinfo(transfer->easy, CURLINFO_CONNECT_TIME_T, &connect);
            curl_easy_getinfo(transfer->easy, CURLINFO_PRETRANSFER_TIME_T, &pretransfer);
            curl_easy_getinfo(transfer->easy, CURLINFO_REQUEST_SIZE, &sent);
            if (pretransfer > 0 || sent > 0 || transfer->request->downloaded_ > 0) {
                transfer->requestSent = true;
                // Restarts the silence here, so the server gets the full stall time to answer
                // however long connecting took.
                transfer->lastByte = std::max(transfer->lastByte, now);
            } else if (lookup == 0 && connect == 0) {
                // Still waiting for a free connection to its host (or resolving, which libcurl's connect
                // time-out covers): queue time is no stall.
                transfer->lastByte = now;
            }
        }
        // Before the request is out, the connect time-out rules; the extra bound only catches a transfer
        // that never reports being connected.
        const double limit =
            transfer->requestSent ? options.stallTimeout : options.connectTimeout + options.stallTimeout;
        // With both time-outs at 3 s, the limit is 6 s before the request is out and 3 s after.
        if (std::chrono::duration<double>(now - transfer->lastByte).count() > limit)
            stalled.emplace_back(transfer.get(),
                                 "Timed out: no data for " + std::to_string(options.stallTimeout) + " s");
    }
    for (auto& [transfer, text] : stalled) {
        // Read while the handle is still open, so a server that sent its status and then fell
        // silent still leaves its code on the request.
        curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &transfer->request->responseCode_);
        Log::Warning("[net] " + std::string(WithoutQuery(transfer->request->Url())) + " failed: " + text);
        outcomes.push_back(Outcome{Remove(transfer), HttpRequest::ErrorKind::Network, text});
    }
}

// Does the work that is ready without waiting for more. Outcomes are gathered and finished at the
// very end, when no loop over the transfers or libcurl's messages is running that a call back into
// this object could upset.
void CurlMulti::Perform() {
    if (transfers_.empty()) return;
    auto* multi = static_cast<CURLM*>(multi_);
    std::vector<Outcome> outcomes;
    // A finished transfer frees a connection that a queued one can take at once, so perform again then.
    for (int round = 0; round < 4; ++round) {
        int running = 0;
        curl_multi_perform(multi, &running);
        const std::size_t before = outcomes.size();
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            char* user = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &user);
            // The message is valid only until its handle is removed, so the result is passed by
            // value and the message is not touched after Complete.
            if (user) outcomes.push_back(Complete(*reinterpret_cast<Transfer*>(user), message->data.result));
        }
        // Goes round again only if something finished, and the cap of four rounds keeps a run of
        // quick transfers from holding the caller.
        if (outcomes.size() == before || transfers_.empty()) break;
    }
    // Comes after the messages are read, so a transfer that has just finished gets its real result
    // and not a time-out.
    CheckStalls(outcomes);
    for (auto& outcome : outcomes) outcome.request->Finish(outcome.error, std::move(outcome.text));
}

// Sleeps until there is network activity or the time is up, and moves no data itself, so Perform
// has to follow. With no transfers it returns at once, where curl_multi_poll would sleep the full
// time.
void CurlMulti::Wait(std::chrono::milliseconds longest) {
    if (transfers_.empty()) return;
    curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, static_cast<int>(longest.count()), nullptr);
}

}  // namespace engine
