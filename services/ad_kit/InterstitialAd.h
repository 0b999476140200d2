#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "main_menu/InternalAd.h"
#include "services/ad_kit/IInterestialAd.h"

namespace brm::ads::InternalAds {

// The house interstitial: the promotion panel made from the template "InternalAd/InternalAdManager" when
// this ad is made, with the completion added to the panel's close action. Closing destroys the panel; the
// next show makes a new one. Always ready; nothing to load.
class InterstitialAd : public IInterestialAd {
public:
    static constexpr const char* internalAdPath = "InternalAd/InternalAdManager";

    explicit InterstitialAd(std::function<void()> onComplete);

    void RequestAd() override {}
    void ShowAd() override;
    bool IsAdReady() const override { return true; }

    const std::function<void()>& OnComplete() const { return OnComplete_; }

    engine::Ref<InternalAd> internalAdCanvas;

private:
    void CreatePanel();

    std::function<void()> OnComplete_;
};

}  // namespace brm::ads::InternalAds
