/*
 * Decides whether the content server can be reached, and sends a request only when nothing else
 * settles it. The order matters: the offline setting wins, then for PlatformReachable its own
 * flag, then a forced answer, a local URL, and last the answer kept from an earlier request. Probe
 * and PlatformReachable share that kept answer, so either may block while AskServer waits.
 */
#include "LocalReachability.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/files/FileUrl.h"
#include "engine/net/BlockingHttp.h"

namespace platform {

// local_ is worked out from probeUrl_, so probeUrl_ has to stay declared ahead of it in the class.
LocalReachability::LocalReachability(engine::World& world, const PlatformSettings& settings)
    : world_(world),
      probeUrl_(settings.probeUrl.empty() ? DefaultProbeUrl(settings.contentUrl) : settings.probeUrl),
      offline_(settings.offline),
      local_(IsLocal(probeUrl_)) {
    calls_.SetClock(&world.GetClock());
}

std::string LocalReachability::DefaultProbeUrl(const std::string& contentUrl) {
    if (contentUrl.empty()) return {};
    // A base of "a/b" and one of "a/b/" both give "a/b/" before the version file.
    return contentUrl + (contentUrl.back() == '/' ? "" : "/") + kVersionFile;
}

bool LocalReachability::IsLocal(const std::string& url) { return engine::FileUrl::IsFileUrl(url); }

bool LocalReachability::Probe() {
    calls_.Record("Probe", {{"url", probeUrl_}});
    if (offline_) return false;
    return Answer();
}

bool LocalReachability::PlatformReachable() {
    calls_.Record("PlatformReachable");
    if (offline_) return false;
    if (platformFlag_) return *platformFlag_;
    return Answer();
}

bool LocalReachability::Answer() {
    if (forcedProbe_) return *forcedProbe_;
    if (local_) return true;
    const double now = world_.GetClock().RealtimeSinceStartup();
    // An answer from 10.0 is reused at 14.9 and asked for again at 15.0, whether it was true or
    // false. A clock that reads earlier than the stamp also forces a new request.
    if (!lastAnswer_ || now - answeredAt_ >= kAnswerFreshSeconds || now < answeredAt_) {
        lastAnswer_ = AskServer();
        // The stamp was read before the request, so the wait counts as part of the answer's age.
        answeredAt_ = now;
    }
    return *lastAnswer_;
}

bool LocalReachability::AskServer() const {
    if (probeUrl_.empty()) {
        engine::Log::Error("[reachability] no probe URL is set; the network reads as unreachable");
        return false;
    }
    engine::HttpOptions options = engine::HttpOptions::Blocking();
    options.connectTimeout = kProbeTimeoutSeconds;
    options.stallTimeout = kProbeTimeoutSeconds;
    options.deadline = kProbeTimeoutSeconds;
    options.stopAtAnswer = true;
    // A server error is still the server answering; the caller's own request reports the error.
    return engine::BlockingHttp::Get(probeUrl_, options)->ResponseCode() > 0;
}

}  // namespace platform
