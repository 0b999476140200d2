/*
 * Picks one interstitial from the list, shows it and later resumes the caller's flow.
 * ShowInterestial stores the continuation; OnComplete or OnInComplete takes it out, clears both
 * slots and passes it to RunLater. That starts a delayed routine on the supplied runner, or calls
 * the continuation directly when there is no runner.
 */
#include "services/ad_kit/InterestialService.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "foundation/reachability/BRInternet.h"
#include "services/ad_kit/InterstitialAd.h"
#include "services/ad_kit/RemoteService.h"

namespace brm::ads {

namespace {

bool Online() {
    BRInternet* internet = BRInternet::Instance();
    return internet && internet->Status();
}

// Takes the continuation by value, so the coroutine owns it during the wait; a reference to
// RunLater's parameter would dangle.
engine::Routine RunAfter(double seconds, std::function<void()> continuation) {
    co_await engine::Wait::Seconds(seconds);
    if (continuation) continuation();
}

}  // namespace

bool InterestialService::IsInterestialReady() const {
    for (const auto& ad : interestialAds) {
        if (ad && ad->IsAdReady()) return true;
    }
    return false;
}

void InterestialService::ShowAdIfApplicable(std::function<void()> onComplete) {
    if (!IsInterestialReady()) {
        if (onComplete) onComplete();
        return;
    }
    ShowInterestial(std::move(onComplete));
    timer.StartTimer();
}

void InterestialService::ShowInterestial(std::function<void()> onComplete) {
    _OnComplete = std::move(onComplete);
    IInterestialAd* chosen = nullptr;
    if (!Online()) {
        for (const auto& ad : interestialAds) {
            // Offline only the house ad is eligible, whatever its place in the list, since it has
            // nothing to load. A null entry fails the cast and is skipped.
            if (dynamic_cast<InternalAds::InterstitialAd*>(ad.get())) {
                chosen = ad.get();
                break;
            }
        }
    } else {
        // Asks the networks that are not ready to load before the choice is made. The first ready
        // entry then wins: with a list of not ready, ready, house, the second shows.
        if (remote::RemoteService::CAN_AD_REQUEST_MID()) RequestIfAdNetworkNotReady();
        for (const auto& ad : interestialAds) {
            if (ad && ad->IsAdReady()) {
                chosen = ad.get();
                break;
            }
        }
    }
    if (chosen) {
        chosen->ShowAd();
        return;
    }
    // Nothing can show, so nothing will ever complete: the flow goes on now.
    engine::Log::AppInfo("InterestialService: no interstitial to show");
    OnInComplete();
}

void InterestialService::RequestIfAdNetworkNotReady() {
    for (const auto& ad : interestialAds) {
        if (ad && !ad->IsAdReady()) ad->RequestAd();
    }
}

void InterestialService::OnComplete() {
    // Taken out before AfterAdComplete empties the slots; otherwise nothing would be left to run.
    std::function<void()> continuation = std::move(_OnComplete);
    AfterAdComplete();
    RunLater(std::move(continuation));
}

void InterestialService::OnInComplete() {
    // Failing ads also hand back the completion, when no failure continuation was given.
    std::function<void()> continuation = _OnInComplete ? std::move(_OnInComplete) : std::move(_OnComplete);
    // Clears the slot that was not chosen too, so one failure runs one continuation and nothing
    // carries over to the next ad.
    AfterAdComplete();
    RunLater(std::move(continuation));
}

void InterestialService::AfterAdComplete() {
    _OnComplete = nullptr;
    _OnInComplete = nullptr;
}

void InterestialService::RunLater(std::function<void()> continuation) {
    if (!continuation) return;
    if (!coroutineService) {
        engine::Log::Warning("InterestialService: no routine runner was supplied; the continuation runs now");
        continuation();
        return;
    }
    // The runner owns the wait, so destroying its object before the 0.5 s are over drops the
    // continuation.
    checkAdStatus = coroutineService->StartCoroutine(RunAfter(kContinuationDelaySeconds, std::move(continuation)));
}

}  // namespace brm::ads
