#include "BlockingHttp.h"

#include <algorithm>
#include <cmath>

#include "CurlMulti.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// The least a request is given, so one that starts at the run's end still ends as a time-out.
constexpr double kShortestDeadline = 0.001;

std::shared_ptr<HttpRequest> Run(HttpRequest::Method method, std::string url, HttpOptions options) {
    // The frame waits for the answer, so it never waits past the end of the run.
    if (World* world = World::Current()) {
        const double left = std::max(world->GetClock().RealSecondsLeft(), kShortestDeadline);
        // An unset deadline (not positive, not finite) is the request's to replace with the default.
        const bool set = std::isfinite(options.deadline) && options.deadline > 0;
        options.deadline = std::min(set ? options.deadline : HttpOptions::kDefaultDeadline, left);
    }
    auto request = std::make_shared<HttpRequest>(std::move(url), method, std::move(options));
    CurlMulti multi;
    if (!multi.Add(request)) return request;
    // Short waits so the time-outs are checked often.
    while (!request->IsDone()) {
        multi.Perform();
        if (!request->IsDone()) multi.Wait(std::chrono::milliseconds(20));
    }
    return request;
}

}  // namespace

std::shared_ptr<HttpRequest> BlockingHttp::Get(std::string url, HttpOptions options) {
    return Run(HttpRequest::Method::Get, std::move(url), std::move(options));
}

std::shared_ptr<HttpRequest> BlockingHttp::Head(std::string url, HttpOptions options) {
    return Run(HttpRequest::Method::Head, std::move(url), std::move(options));
}

bool BlockingHttp::Exists(std::string url, HttpOptions options) {
    auto request = Head(std::move(url), std::move(options));
    return request->Succeeded() && request->ResponseCode() == 200;
}

}  // namespace engine
