#pragma once

#include <memory>
#include <vector>

#include "services/ad_kit/IBannerAd.h"

namespace brm::ads {

// Shows the first ready banner of a priority list, and only when the device was online when the service
// was made. Built from the remote banner list, where no network makes a banner, so a use of the kit
// supplies its banners.
class BannerService {
public:
    BannerService();
    explicit BannerService(std::vector<std::shared_ptr<IBannerAd>> bannerAds);

    const bool _netAvailable;
    const std::vector<std::shared_ptr<IBannerAd>> _bannerAds;
    bool bannerAdEnabled = false;
    int bannerPos = static_cast<int>(BannerPos::TOP);

    void ShowBannerAd(bool on);
    void ShowNetworkBannerAd(int position);
    void HideBannerAd();
    bool IsAdNetworkNullOrEmpty() const { return _bannerAds.empty(); }
    void Init() {}
    void Initialize() {}
};

}  // namespace brm::ads
