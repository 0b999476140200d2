/*
 * Gives interstitials their own type, distinct from rewarded ads.
 */
#pragma once

#include "services/ad_kit/IFullScreenAd.h"

namespace brm::ads {

class IInterestialAd : public IFullScreenAd {};

}  // namespace brm::ads
