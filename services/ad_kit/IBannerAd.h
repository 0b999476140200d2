/*
 * Lets callers place, show and hide a banner without knowing which network supplies it.
 */
#pragma once

#include "services/ad_kit/BannerPos.h"

namespace brm::ads {

// One network's banner.
class IBannerAd {
public:
    virtual ~IBannerAd() = default;
    virtual void HideAd() = 0;
    virtual void ShowAd(BannerPos position) = 0;
    virtual bool IsReady() const = 0;
};

}  // namespace brm::ads
