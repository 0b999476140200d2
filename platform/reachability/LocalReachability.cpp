#include "LocalReachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/BlockingHttp.h"

namespace platform {
namespace {

bool AnyInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    bool up = false;
    for (const ifaddrs* entry = list; entry && !up; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        up = entry->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up;
}

}  // namespace

LocalReachability::LocalReachability(engine::World& world, const PlatformSettings& settings)
    : probeUrl_(settings.probeUrl.empty() ? DefaultProbeUrl(settings.contentUrl) : settings.probeUrl),
      offline_(settings.offline) {
    calls_.SetClock(&world.GetClock());
}

std::string LocalReachability::DefaultProbeUrl(const std::string& contentUrl) {
    if (contentUrl.empty())
        return {};
    return contentUrl + (contentUrl.back() == '/' ? "" : "/") + kVersionFile;
}

bool LocalReachability::Probe() {
    calls_.Record("Probe", {{"url", probeUrl_}});
    if (offline_)
        return false;
    if (forcedProbe_)
        return *forcedProbe_;
    if (probeUrl_.empty()) {
        engine::Log::Error("[reachability] no probe URL is set; the network reads as unreachable");
        return false;
    }
    engine::HttpOptions options = engine::HttpOptions::Blocking();
    options.connectTimeout = kProbeTimeoutSeconds;
    options.stallTimeout = kProbeTimeoutSeconds;
    return engine::BlockingHttp::Get(probeUrl_, options)->Succeeded();
}

bool LocalReachability::PlatformReachable() {
    calls_.Record("PlatformReachable");
    if (offline_)
        return false;
    return platformFlag_.value_or(AnyInterfaceUp());
}

}  // namespace platform
