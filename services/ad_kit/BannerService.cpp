/*
 * Switches banners on and off over a fixed priority list. The online state is read once at
 * construction, so a later connection does not enable banners on this object.
 */
#include "services/ad_kit/BannerService.h"

#include <utility>

#include "foundation/reachability/BRInternet.h"
#include "services/ad_kit/AdNetworkFactoryService.h"
#include "services/ad_kit/RemoteService.h"

namespace brm::ads {

namespace {

bool Online() {
    BRInternet* internet = BRInternet::Instance();
    return internet && internet->Status();
}

}  // namespace

BannerService::BannerService()
    : BannerService(AdNetworkFactoryService::GetBannerAds(remote::RemoteService::BANNER_NETWORKS_KEY())) {}

BannerService::BannerService(std::vector<std::shared_ptr<IBannerAd>> bannerAds)
    : _netAvailable(Online()), _bannerAds(std::move(bannerAds)) {}

void BannerService::ShowBannerAd(bool on) {
    bannerAdEnabled = on;
    if (!on) {
        HideBannerAd();
        return;
    }
    // When offline, bannerAdEnabled stays true although nothing is shown.
    if (_netAvailable) ShowNetworkBannerAd(bannerPos);
}

void BannerService::ShowNetworkBannerAd(int position) {
    for (const auto& banner : _bannerAds) {
        if (banner && banner->IsReady()) {
            banner->ShowAd(static_cast<BannerPos>(position));
            return;
        }
    }
}

void BannerService::HideBannerAd() {
    // The banner that was shown is not recorded, so each one in the list is hidden.
    for (const auto& banner : _bannerAds) {
        if (banner) banner->HideAd();
    }
}

}  // namespace brm::ads
