/*
 * Keeps a request's state, works out its progress and ends it. Finish is the one place that marks
 * it done, and a second call changes nothing.
 */
#include "HttpRequest.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

HttpRequest::HttpRequest(std::string url, Method method, HttpOptions options)
    : url_(std::move(url)), method_(method), options_(std::move(options)) {
    if (!std::isfinite(options_.deadline) || options_.deadline <= 0) options_.deadline = HttpOptions::kDefaultDeadline;
}

double HttpRequest::DownloadProgress() const {
    if (done_ && error_ == ErrorKind::None) return 1.0;
    if (expected_ < 0) return -1.0;
    if (expected_ == 0) return done_ ? 1.0 : 0.0;
    // With 50 of 200 bytes received this gives 0.25; more bytes than announced still read as 1.
    return std::min(1.0, static_cast<double>(downloaded_) / static_cast<double>(expected_));
}

float HttpRequest::Progress() const {
    if (done_) return 1.0f;
    return static_cast<float>(std::max(0.0, DownloadProgress()));
}

void HttpRequest::Abort() {
    if (done_) return;
    // Taken out before it is called, so a nested Abort cannot run it twice.
    if (auto abort = std::exchange(abort_, nullptr)) {
        abort();
    } else {
        Finish(ErrorKind::Aborted, "Request aborted");
    }
}

void HttpRequest::Finish(ErrorKind error, std::string errorText) {
    if (done_) return;
    done_ = true;
    abort_ = nullptr;
    error_ = error;
    errorText_ = std::move(errorText);
    // Runs last, so the callback sees the final error and text.
    if (auto onDone = std::move(onDone_)) onDone(*this);
}

}  // namespace engine
