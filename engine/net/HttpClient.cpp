/*
 * Turns each call into a shared request that runs on one CurlMulti, which a hook performs in the
 * world's Input phase. A started request adds one piece of pending work to the clock and the
 * removal callback takes it back, so the two must stay paired.
 */
#include "HttpClient.h"

#include "engine/core/World.h"

namespace engine {

HttpClient::HttpClient(World& world) : world_(world) {
    multi_.SetOnRemoved([this] { world_.GetClock().RemovePendingWork(); });
    hook_ = world_.AddPhaseHook(FramePhase::Input, [this] { multi_.Perform(); });
}

// The hook captures this, so it goes before the members it uses are destroyed.
HttpClient::~HttpClient() { world_.RemovePhaseHook(hook_); }

std::shared_ptr<HttpRequest> HttpClient::Start(HttpRequest::Method method, std::string url, HttpOptions options) {
    auto request = std::make_shared<HttpRequest>(std::move(url), method, std::move(options));
    // A request that could not start is not counted, but the caller still gets it and can read its
    // error.
    if (multi_.Add(request)) world_.GetClock().AddPendingWork();
    return request;
}

std::shared_ptr<HttpRequest> HttpClient::Get(std::string url, HttpOptions options) {
    return Start(HttpRequest::Method::Get, std::move(url), std::move(options));
}

std::shared_ptr<HttpRequest> HttpClient::Download(std::string url, std::filesystem::path file, HttpOptions options) {
    options.saveTo = std::move(file);
    return Start(HttpRequest::Method::Get, std::move(url), std::move(options));
}

std::shared_ptr<HttpRequest> HttpClient::Head(std::string url, HttpOptions options) {
    return Start(HttpRequest::Method::Head, std::move(url), std::move(options));
}

}  // namespace engine
