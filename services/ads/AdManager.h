#pragma once

// The mobile-ads driver: starts the ads network once, builds the child-safe request (restricted data
// processing, non-personalised, rated G, child-directed), keeps one interstitial and one rewarded
// interstitial loaded by walking the remote priority lists of ad units, shows and hides the banner, shows
// the full-screen ads and, when one closes or fails to open, runs the facade's stored continuation on the
// next frame. It never decides whether an ad may be shown; BRMAdsHandler does.
// Reads: NewRemoteServices' unit lists, BRInternet::Status. Network: platform::AdsNetwork.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "platform/ads/AdTypes.h"

namespace platform {
class AdsNetwork;
}

namespace Assets::BRMAds {

class AdManager : public engine::Component {
public:
    // What GetRequested...AdIDs answers when a walk has passed its last unit.
    static constexpr const char* kNoId = "No_ID";
    // The banner position codes of the ads network.
    static constexpr int kBannerTop = 0;
    static constexpr int kBannerBottom = 1;

    // Set when the component is created.
    static AdManager* Instance() { return instance_.Get(); }

    bool isBannerAdShowing = false;
    // The network start was asked for; set once, before the network reports it ready.
    bool isAdManagerInitialize = false;
    int BannerPosition = kBannerBottom;

    // The network's ids of the ads held; 0 when none.
    int interstitialAd = 0;
    std::vector<std::string> adUnitInterstitialArray;
    int currentInterstitialAdIndex = 0;
    bool isInterstitialAdLoaded = false;
    bool isInterstitialAdShowed = false;

    int _bannerView = 0;
    std::vector<std::string> adUnitBannerArray;
    int currentBannerAdIndex = 0;
    bool isBannerAdLoaded = false;

    int rewardedAd = 0;
    std::vector<std::string> adUnitRewardedArray;
    int currentRewardedAdIndex = 0;
    bool isRewardedAdLoaded = false;
    // The rewarded ad granted its reward; cleared once the continuation ran.
    bool isRewardedAdShowed = false;

    // Child-safe from the start, so no load can go out without the extras.
    platform::AdRequest request = platform::AdRequest::ChildSafe();
    bool isPriorityIDReady = false;

    // For the developer overlay only. The full-screen request counters count answers.
    static inline int interstitialRequestCount = 0;
    static inline int interstitialResponseCount = 0;
    static inline int interstitialShowCount = 0;
    static inline int rewardedRequestCount = 0;
    static inline int rewardedResponseCount = 0;
    static inline int rewardedShowCount = 0;
    static inline int bannerRequestCount = 0;
    static inline int bannerResponseCount = 0;
    static inline int bannerShowCount = 0;
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(
        interstitialRequestCount, interstitialResponseCount, interstitialShowCount, rewardedRequestCount,
        rewardedResponseCount, rewardedShowCount, bannerRequestCount, bannerResponseCount, bannerShowCount);

    // Starts the network when online and not yet started; once ready it loads both full-screen kinds.
    void Initialize();
    // Refills the three unit lists from the remote settings, split on '$' with empty parts kept.
    void GetPriorityAdsKey();
    // When online: restart that kind's walk at its first unit (or start the network first); offline nothing.
    void InitializeInterstitial();
    void InitializeRewardedAd();
    void InitializeBanner();

    // Shows the loaded ad if the network can, else runs the continuation at once.
    void ShowInterstitial(std::function<void()> onComplete);
    void ShowRewardedAd(std::function<void()> onComplete);

    // Size code 1: adaptive full width, else 300 x 50. Position code 1: top, else bottom.
    void ShowBanner(int sizeCode, int positionCode);
    void HideBanner();
    void ShowBannerForInterstitialAds();
    void BannerShown();
    bool IsBannerActive() const { return isBannerAdShowing; }

    std::string GetRequestedInterstitialAdIDs() const;
    std::string GetRequestedBannerAdIDs() const;
    std::string GetRequestedRewardedAdIDs() const;

    struct FullScreenKind;

protected:
    void Awake() override;
    void Start() override;

private:
    platform::AdsNetwork& Network() const;
    static bool Online();
    void Restart(const FullScreenKind& kind);
    int& WalkOf(const FullScreenKind& kind);
    void Load(const FullScreenKind& kind);
    void OnLoaded(const FullScreenKind& kind, int walk, const platform::AdLoadResult& result);
    platform::AdShowHandlers HandlersFor(const FullScreenKind& kind);
    void OnEnded(const FullScreenKind& kind);
    void Complete(const FullScreenKind& kind);
    void RequestBanner(platform::BannerSize size);
    void OnBannerLoaded(int bannerView, const platform::AdLoadResult& result);

    static inline engine::Ref<AdManager> instance_;
    platform::BannerSize bannerSize_ = platform::BannerSize::Standard;
    // Counts restarts of each walk, so an answer of a walk that was restarted meanwhile is dropped.
    int interstitialWalk_ = 0;
    int rewardedWalk_ = 0;
};

}  // namespace Assets::BRMAds
