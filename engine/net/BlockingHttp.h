#pragma once

#include <memory>
#include <string>

#include "HttpOptions.h"
#include "HttpRequest.h"

namespace engine {

// Requests that hold the calling thread until they end. They freeze the frame, so only the few callers that
// must have an answer at once use them, with short time-outs (HttpOptions::Blocking(): 3 s each, and 3 s
// for the whole request). With a current world, no request lasts past the clock's run deadline.
class BlockingHttp {
public:
    static std::shared_ptr<HttpRequest> Get(std::string url, HttpOptions options = HttpOptions::Blocking());
    static std::shared_ptr<HttpRequest> Head(std::string url, HttpOptions options = HttpOptions::Blocking());
    // True only when a HEAD answers 200.
    static bool Exists(std::string url, HttpOptions options = HttpOptions::Blocking());
};

}  // namespace engine
