#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "HttpRequest.h"

namespace engine {

class AtomicFile;

// The requests that are running on one libcurl multi handle. Perform moves whatever data is ready without
// blocking, ends finished transfers and applies the stall time-out; Wait blocks until a socket is ready.
// HttpClient performs once per frame, BlockingHttp in a loop. Main thread only.
class CurlMulti {
public:
    // Parallel connections to one host; more requests queue and reuse them.
    static constexpr long kDefaultMaxHostConnections = 6;

    explicit CurlMulti(long maxHostConnections = kDefaultMaxHostConnections);
    ~CurlMulti();  // what still runs ends as aborted, without its done callback
    CurlMulti(const CurlMulti&) = delete;
    CurlMulti& operator=(const CurlMulti&) = delete;

    // Starts a request. False when it could not start; it is then done with a network error already.
    bool Add(const std::shared_ptr<HttpRequest>& request);
    void Perform();
    void Wait(std::chrono::milliseconds longest);
    std::size_t Active() const { return transfers_.size(); }
    void AbortAll();

    // Called once for every request that stops running (finished, failed or aborted).
    void SetOnRemoved(std::function<void()> onRemoved) { onRemoved_ = std::move(onRemoved); }

private:
    struct Transfer;
    struct Outcome {
        std::shared_ptr<HttpRequest> request;
        HttpRequest::ErrorKind error;
        std::string text;
    };

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user);
    Outcome Complete(Transfer& transfer, int curlCode);
    void CheckStalls(std::vector<Outcome>& outcomes);
    void Abort(Transfer* transfer);
    std::shared_ptr<HttpRequest> Remove(Transfer* transfer);

    void* multi_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::function<void()> onRemoved_;
};

}  // namespace engine
