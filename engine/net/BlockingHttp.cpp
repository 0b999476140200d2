#include "BlockingHttp.h"

#include "CurlMulti.h"

namespace engine {
namespace {

std::shared_ptr<HttpRequest> Run(HttpRequest::Method method, std::string url, HttpOptions options) {
    auto request = std::make_shared<HttpRequest>(std::move(url), method, std::move(options));
    CurlMulti multi;
    if (!multi.Add(request)) return request;
    // Short waits so the stall time-out is checked often.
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
