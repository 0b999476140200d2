/*
 * Gives rewarded ads their own type, distinct from interstitials.
 */
#pragma once

#include "services/ad_kit/IFullScreenAd.h"

namespace brm::ads {

class IRewardVideoAd : public IFullScreenAd {};

}  // namespace brm::ads
