#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "services/ad_kit/IBannerAd.h"

namespace brm::ads::InternalAds {

// The house banner: a panel made, hidden, from the template "LocalBanner" and shown on request.
class BannerAd : public IBannerAd {
public:
    static constexpr const char* internalAdPath = "LocalBanner";

    BannerAd();

    void HideAd() override;
    void ShowAd(BannerPos position) override;
    // True once the panel exists.
    bool IsReady() const override { return static_cast<bool>(localBanner); }
    void RequestAd() {}

    engine::Ref<engine::GameObject> localBanner;

private:
    void CreatePanel();
};

}  // namespace brm::ads::InternalAds
