#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "foundation/timers/Timer.h"
#include "services/ad_kit/FabloCoroutine.h"
#include "services/ad_kit/IInterestialAd.h"

namespace brm::ads {

// Shows the first ready interstitial of a priority list (offline: the house one) and runs the caller's
// continuation 0.5 s after the ad completed or failed. Made empty: a use of the kit supplies the ads, the
// timer and the routine runner.
class InterestialService {
public:
    static constexpr double kContinuationDelaySeconds = 0.5;

    Timer timer;
    std::vector<std::shared_ptr<IInterestialAd>> interestialAds;
    std::function<void()> _OnComplete;
    std::function<void()> _OnInComplete;
    engine::Coroutine checkAdStatus;
    engine::Ref<coroutines::FabloCoroutine> coroutineService;

    bool IsInterestialReady() const;
    // A ready ad shows (and the timer restarts); otherwise the continuation runs now.
    void ShowAdIfApplicable(std::function<void()> onComplete);
    void ShowInterestial(std::function<void()> onComplete);
    void RequestIfAdNetworkNotReady();
    // The shown ad ended: run the continuation after the delay.
    void OnComplete();
    void OnInComplete();
    void AfterAdComplete();
    bool IsAdNetworkNullOrEmpty() const { return interestialAds.empty(); }
    void Init() {}
    void Initialize() {}

private:
    void RunLater(std::function<void()> continuation);
};

}  // namespace brm::ads
