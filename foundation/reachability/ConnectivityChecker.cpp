/*
 * Decides in turn whether the app is offline, the address is local, or a HEAD request is needed,
 * and reports through the callback once at the end. Without a world the answer is false. A routine
 * dropped during the wait aborts its request and never calls back.
 */
#include "foundation/reachability/ConnectivityChecker.h"

#include <memory>
#include <string>

#include "engine/core/Wait.h"
#include "engine/core/World.h"
#include "engine/net/HttpClient.h"
#include "platform/reachability/LocalReachability.h"
#include "platform/Platform.h"

namespace {

// A routine stopped half-way (its component went) takes its request with it.
struct AbortWhenDropped {
    // Shared with the waiting routine; once it is empty, the destructor does nothing.
    std::shared_ptr<engine::HttpRequest> request;
    ~AbortWhenDropped() {
        if (request) request->Abort();
    }
};

}  // namespace

engine::Routine ConnectivityChecker::CheckInternetConnection(std::function<void(bool)> syncResult) {
    auto* world = engine::World::Current();
    bool reachable = false;
    if (world) {
        const platform::PlatformSettings& settings = world->Service<platform::Platform>().Settings();
        const std::string url = settings.probeUrl.empty()
                                    ? platform::LocalReachability::DefaultProbeUrl(settings.contentUrl)
                                    : settings.probeUrl;
        if (!settings.offline && platform::LocalReachability::IsLocal(url)) {
            reachable = true;
        } else if (!settings.offline && !url.empty()) {
            engine::HttpOptions options;
            options.connectTimeout = kTimeoutSeconds;
            options.stallTimeout = kTimeoutSeconds;
            options.deadline = kTimeoutSeconds;
            // Lives in the coroutine's frame, so destroying the suspended routine runs its
            // destructor.
            AbortWhenDropped held{world->Service<engine::HttpClient>().Head(url, options)};
            co_await engine::Wait::For(held.request);
            // Only 200 counts; a 204, though a success in HTTP, gives false.
            reachable = held.request->Succeeded() && held.request->ResponseCode() == 200;
            held.request.reset();
        }
    }
    if (syncResult) syncResult(reachable);
}
