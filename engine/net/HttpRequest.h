#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "HttpOptions.h"
#include "engine/core/AsyncOperation.h"

namespace engine {

// One HTTP(S) or file:// request and, once done, its answer. Made by HttpClient or BlockingHttp; routines
// wait for it with `co_await Wait::For(request)`. Main thread only.
class HttpRequest : public AsyncOperation {
public:
    enum class Method { Get, Head };
    enum class ErrorKind { None, Network, Http, Aborted };

    HttpRequest(std::string url, Method method, HttpOptions options);

    const std::string& Url() const { return url_; }
    Method GetMethod() const { return method_; }
    const HttpOptions& Options() const { return options_; }

    bool IsDone() const override { return done_; }
    float Progress() const override;
    // Fraction of the body received, 0..1; negative while the size is not known.
    double DownloadProgress() const;
    std::uint64_t DownloadedBytes() const { return downloaded_; }
    std::int64_t ExpectedBytes() const { return expected_; }  // -1 when not known

    // 0 until a status arrives; file:// answers 0.
    long ResponseCode() const { return responseCode_; }
    ErrorKind Error() const { return error_; }
    bool Succeeded() const { return done_ && error_ == ErrorKind::None; }
    bool IsNetworkError() const { return error_ == ErrorKind::Network; }
    bool IsHttpError() const { return error_ == ErrorKind::Http; }
    // Empty on success. A full disk reads "disk full ...", a rejected certificate "SSL CA certificate error ...".
    const std::string& ErrorText() const { return errorText_; }
    const std::vector<std::uint8_t>& Body() const { return body_; }
    std::string Text() const { return std::string(body_.begin(), body_.end()); }
    // Where the answer came from after redirects.
    const std::string& EffectiveUrl() const { return effectiveUrl_; }

    // Stops the transfer at once; the request is then done with ErrorKind::Aborted. No effect once done.
    void Abort();
    // Runs once when the request ends (also on abort), on the main thread.
    void SetOnDone(std::function<void(const HttpRequest&)> onDone) { onDone_ = std::move(onDone); }

private:
    friend class CurlMulti;
    void Finish(ErrorKind error, std::string errorText);

    std::string url_;
    Method method_;
    HttpOptions options_;
    bool done_ = false;
    ErrorKind error_ = ErrorKind::None;
    std::string errorText_;
    long responseCode_ = 0;
    std::vector<std::uint8_t> body_;
    std::uint64_t downloaded_ = 0;
    std::int64_t expected_ = -1;
    std::string effectiveUrl_;
    std::function<void()> abort_;  // set while a transfer runs
    std::function<void(const HttpRequest&)> onDone_;
};

}  // namespace engine
