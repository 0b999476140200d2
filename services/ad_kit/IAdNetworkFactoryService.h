/*
 * Declares the source of ads for the kit: a text naming networks goes in, and a list of shared ads
 * of one kind comes out. InterestialService holds its ads in the same form.
 */
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "services/ad_kit/IBannerAd.h"
#include "services/ad_kit/IInterestialAd.h"
#include "services/ad_kit/IRewardVideoAd.h"

namespace brm::ads {

// Makes the ads of each network named in a priority list ("superawesome|adex|local").
class IAdNetworkFactoryService {
public:
    virtual ~IAdNetworkFactoryService() = default;
    virtual std::vector<std::shared_ptr<IBannerAd>> GetBannerAds(std::string_view networks) = 0;
    // Full-screen ads take a completion callback, because showing one interrupts the caller's
    // flow; banners take none.
    virtual std::vector<std::shared_ptr<IInterestialAd>> GetInterestialAds(std::string_view networks,
                                                                           std::function<void()> onComplete) = 0;
    virtual std::vector<std::shared_ptr<IRewardVideoAd>> GetRewardVideoAds(std::string_view networks,
                                                                           std::function<void()> onComplete) = 0;
};

}  // namespace brm::ads
