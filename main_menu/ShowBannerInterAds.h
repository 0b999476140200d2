#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A scene's hook for its banner and interstitial; both ask for nothing yet.
class ShowBannerInterAds : public engine::Component {
public:
    static ShowBannerInterAds* Instance() { return instance_.Get(); }

    void ShowBanner() {}
    void ShowIntersetialAd() {}

protected:
    void Awake() override { instance_ = this; }

private:
    static inline engine::Ref<ShowBannerInterAds> instance_;
};
