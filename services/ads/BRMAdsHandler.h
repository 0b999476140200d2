#pragma once

// The app's one ad facade. It decides whether an ad may show (the state record's ad gate, the edition,
// the interstitial buffer, whether the ad is loaded), hands the work to the driver AdManager and makes
// sure each caller's continuation runs exactly once: before the show request returns when no ad shows,
// else on the frame after the ad closed or failed to open. The child's flow never waits on the network.
// No interstitial shows in the first AD_BUFFER_PERIOD seconds after the facade starts, then at most one
// per period from the previous show request; the period is read at each request.
// Reads: LocalSaveData::IsAdAllowed, LocalDataManager::IsHopscape, NewRemoteServices::AD_BUFFER_PERIOD.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/timers/Timer.h"
#include "services/ads/AdManager.h"

namespace Assets::BRMAds {

class BRMAdsHandler : public engine::Component {
public:
    // Set when the component starts.
    static BRMAdsHandler* Instance() { return instance_.Get(); }

    // The driver, set in the scene.
    engine::Ref<Assets::BRMAds::AdManager> AdManager;
    Timer interstitialAdsTimer;
    // The units each kind is requesting now, for the developer overlay.
    std::string InterstitialAdIDs;
    std::string BannerAdIDs;
    std::string RewardedAdIDs;
    // The continuation of the last full-screen request, held until its ad is over; the driver runs and
    // empties it.
    std::function<void()> _OnComplete;

    // Size code 1: adaptive full width, else 300 x 50; position code 1: top, else bottom. Only the
    // Merrowin edition shows banners; otherwise the call makes sure the network is started.
    void ShowBanner(int sizeCode, int positionCode);
    void HideBanner();
    void ShowInterstitial(std::function<void()> onComplete);
    // A rewarded ad when one is loaded, else the interstitial policy as the fallback.
    void ShowReward(std::function<void()> onComplete);
    void InitializeAdManager();
    void showRequestedAdID();

protected:
    void Start() override;

private:
    static bool AdsAllowed();
    bool Started() const;

    static inline engine::Ref<BRMAdsHandler> instance_;
};

}  // namespace Assets::BRMAds
