#pragma once

// Network module: HTTP(S) and file:// requests on libcurl's multi interface, polled once per frame on the
// main thread (FramePhase::Input). GET into memory or a file (atomic), HEAD, progress, abort, redirects,
// connect and stall time-outs and an overall deadline (HttpOptions: 10 s, 20 s and 300 s by default, counted in
// real time; every request has a deadline), requests that end once the answer starts, and blocking GET and
// HEAD with 3 s time-outs for the few callers that must wait (BlockingHttp).
// While a transfer runs the world's clock holds pending work, so simulated time never outruns the network.
// Not here: uploads, cookies, caching (the app's download cache does that), reachability. Reads no switches.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "CurlMulti.h"
#include "HttpOptions.h"
#include "HttpRequest.h"
#include "engine/core/WorldHookId.h"

namespace engine {
class World;
}  // namespace engine

namespace engine {

// The world's HTTP client: `world.Service<HttpClient>().Get(url)`.
class HttpClient {
public:
    explicit HttpClient(World& world);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    std::shared_ptr<HttpRequest> Get(std::string url, HttpOptions options = {});
    std::shared_ptr<HttpRequest> Download(std::string url, std::filesystem::path file, HttpOptions options = {});
    std::shared_ptr<HttpRequest> Head(std::string url, HttpOptions options = {});

    std::size_t ActiveCount() const { return multi_.Active(); }
    void AbortAll() { multi_.AbortAll(); }

private:
    std::shared_ptr<HttpRequest> Start(HttpRequest::Method method, std::string url, HttpOptions options);

    World& world_;
    CurlMulti multi_;
    WorldHookId hook_;
};

}  // namespace engine
