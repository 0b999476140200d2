#pragma once

#include <filesystem>

namespace engine {

// How one request runs. Time-outs count real time, also on the simulated clock.
struct HttpOptions {
    // No TCP (and TLS) connection within this time: a network error.
    static constexpr double kDefaultConnectTimeout = 10.0;
    // No byte received for this long once the request is sent: a network error. Long enough for a slow
    // phone network, short enough that a dead server never holds start-up for good.
    static constexpr double kDefaultStallTimeout = 20.0;
    // The blocking calls freeze the main thread, so they give up much sooner.
    static constexpr double kBlockingConnectTimeout = 3.0;
    static constexpr double kBlockingStallTimeout = 3.0;
    // However the bytes trickle in, a request ends by this time after it was started: a network error.
    // Five minutes hold a large video on a slow line; a blocking call freezes the frame, so it ends sooner.
    static constexpr double kDefaultDeadline = 300.0;
    static constexpr double kBlockingDeadline = 3.0;
    static constexpr int kDefaultMaxRedirects = 10;

    double connectTimeout = kDefaultConnectTimeout;
    double stallTimeout = kDefaultStallTimeout;
    // Not a positive finite number: the default applies, so no request runs unbounded.
    double deadline = kDefaultDeadline;
    // Done as soon as the status line arrives (any status); the body is not read.
    bool stopAtAnswer = false;
    bool followRedirects = true;
    int maxRedirects = kDefaultMaxRedirects;
    // When set, the body goes to this file (written atomically) instead of memory.
    std::filesystem::path saveTo;

    static HttpOptions Blocking() {
        HttpOptions options;
        options.connectTimeout = kBlockingConnectTimeout;
        options.stallTimeout = kBlockingStallTimeout;
        options.deadline = kBlockingDeadline;
        return options;
    }
};

}  // namespace engine
