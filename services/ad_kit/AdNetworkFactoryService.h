#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "services/ad_kit/IBannerAd.h"
#include "services/ad_kit/IInterestialAd.h"

namespace brm::ads {

// Turns a remote priority list of network names ("superawesome|adex|readadex|admob|local") into the ads of
// the networks the kit knows. Only the house network (LOCAL) makes an ad: an interstitial; no network
// makes a banner. Names it cannot use are logged.
class AdNetworkFactoryService {
public:
    enum class ADNETWORK {
        APPODEAL = 0,
        ADEX = 1,
        READADEX = 2,
        SUPERAWESOME = 3,
        ADMOB = 4,
        YODO = 5,
        KIDOZ = 6,
        IRONSOURCE = 7,
        LOCAL = 8
    };

    static constexpr std::array<std::pair<std::string_view, ADNETWORK>, 6> networkMapping{{
        {"adex", ADNETWORK::ADEX},
        {"readadex", ADNETWORK::READADEX},
        {"superawesome", ADNETWORK::SUPERAWESOME},
        {"admob", ADNETWORK::ADMOB},
        {"local", ADNETWORK::LOCAL},
        {"ironsource", ADNETWORK::IRONSOURCE},
    }};

    static std::optional<ADNETWORK> Network(std::string_view name);

    static std::vector<std::shared_ptr<IInterestialAd>> GetInterestialAds(std::string_view networks,
                                                                          std::function<void()> onComplete);
    static std::vector<std::shared_ptr<IBannerAd>> GetBannerAds(std::string_view networks);
    // The house interstitial for LOCAL; nothing for the other networks.
    static std::shared_ptr<IInterestialAd> GetInterestial(ADNETWORK network, std::function<void()> onComplete);
    static std::shared_ptr<IBannerAd> GetBanner(ADNETWORK network);
};

}  // namespace brm::ads
