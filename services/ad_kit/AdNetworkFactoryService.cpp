/*
 * Splits a '|'-separated list, maps each name to a network and asks for that network's ad, keeping
 * the list's order as the priority order. Names that yield no ad are logged and skipped, so the
 * result can be shorter than the list or empty, but holds no null entries.
 */
#include "services/ad_kit/AdNetworkFactoryService.h"

#include <string>

#include "engine/core/Log.h"
#include "services/ad_kit/InterstitialAd.h"

namespace brm::ads {

namespace {

// Empty parts are kept: "adex||local" gives "adex", "" and "local", and an empty text gives one
// empty part. The parts are views into the caller's text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = text.find('|', start);
        parts.push_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) return parts;
        start = bar + 1;
    }
}

void LogUndefined(std::string_view name) { engine::Log::AppWarning("Undefined Network Found :" + std::string(name)); }

}  // namespace

// The match is exact and case-sensitive. APPODEAL, YODO and KIDOZ have no name in the mapping, so
// no text yields them.
std::optional<AdNetworkFactoryService::ADNETWORK> AdNetworkFactoryService::Network(std::string_view name) {
    for (const auto& [key, network] : networkMapping) {
        if (key == name) return network;
    }
    return std::nullopt;
}

std::vector<std::shared_ptr<IInterestialAd>> AdNetworkFactoryService::GetInterestialAds(
    std::string_view networks, std::function<void()> onComplete) {
    engine::Log::AppInfo("Interstitial networks: " + std::string(networks));
    std::vector<std::shared_ptr<IInterestialAd>> ads;
    for (std::string_view name : Split(networks)) {
        const auto network = Network(name);
        // Each ad gets its own copy of onComplete. A known network without an ad, such as "admob",
        // ends in the same warning as an unknown name.
        std::shared_ptr<IInterestialAd> ad = network ? GetInterestial(*network, onComplete) : nullptr;
        if (ad)
            ads.push_back(std::move(ad));
        else
            LogUndefined(name);
    }
    return ads;
}

std::vector<std::shared_ptr<IBannerAd>> AdNetworkFactoryService::GetBannerAds(std::string_view networks) {
    std::vector<std::shared_ptr<IBannerAd>> ads;
    for (std::string_view name : Split(networks)) {
        std::shared_ptr<IBannerAd> ad;
        if (const auto network = Network(name)) ad = GetBanner(*network);
        if (ad)
            ads.push_back(std::move(ad));
        else
            LogUndefined(name);
    }
    return ads;
}

std::shared_ptr<IInterestialAd> AdNetworkFactoryService::GetInterestial(ADNETWORK network,
                                                                        std::function<void()> onComplete) {
    if (network == ADNETWORK::LOCAL) return std::make_shared<InternalAds::InterstitialAd>(std::move(onComplete));
    return nullptr;
}

std::shared_ptr<IBannerAd> AdNetworkFactoryService::GetBanner(ADNETWORK) { return nullptr; }

}  // namespace brm::ads
