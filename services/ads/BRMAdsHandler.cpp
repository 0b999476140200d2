/*
 * Each request passes the same gates: ads allowed, network start asked for, and for banners the
 * edition or for interstitials the buffer. A request that passes goes to the driver; a show
 * request that fails asks for the network start instead, so a later one can succeed. Full-screen
 * requests wrap the caller's continuation once and share that wrapper with the driver, so each
 * path may call it without running it twice.
 */
#include "services/ads/BRMAdsHandler.h"

#include <memory>
#include <utility>

#include "foundation/state/LocalDataManager.h"
#include "services/NewRemoteServices.h"
#include "services/ads/AdsLog.h"
#include "services/analytics/AnalyticsManager.h"

namespace Assets::BRMAds {

using Brelmor::Analytics::AnalyticsManager;

namespace {

// The driver and the facade may both hold a continuation; whoever runs it first runs it, the other
// finds it spent, so it runs exactly once.
std::function<void()> RunOnce(std::function<void()> onComplete) {
    // An empty continuation stays empty instead of being wrapped, so callers must test the result
    // before calling it.
    if (!onComplete) return {};
    auto pending = std::make_shared<std::function<void()>>(std::move(onComplete));
    // Copies of this function share one pending slot through the shared pointer, so running any
    // copy spends them all.
    return [pending] {
        if (!*pending) return;
        // The slot is emptied before the call, so a continuation that reaches its own wrapper
        // again finds nothing to run.
        auto run = std::exchange(*pending, nullptr);
        run();
    };
}

bool IsHopscape() {
    auto* data = LocalDataManager::Instance();
    return data && data->IsHopscape;
}

}  // namespace

void BRMAdsHandler::Start() {
    instance_ = this;
    interstitialAdsTimer = Timer();
    interstitialAdsTimer.StartTimer();
}

bool BRMAdsHandler::AdsAllowed() {
    auto* data = LocalDataManager::Instance();
    return data && data->SaveData().IsAdAllowed();
}

// True from the moment the start was asked for, which can be before the network is ready; the
// loaded flags cover that gap.
bool BRMAdsHandler::Started() const { return AdManager && AdManager->isAdManagerInitialize; }

void BRMAdsHandler::ShowBanner(int sizeCode, int positionCode) {
    AdsLog::Info("BRMAdsHandler::ShowBanner " + std::to_string(sizeCode) + " " + std::to_string(positionCode));
    if (AdsAllowed() && IsHopscape() && Started()) {
        AnalyticsManager::CrashLogEvent(" BRMAdsHandler::ShowBanner - Called");
        AdManager->ShowBanner(sizeCode, positionCode);
        return;
    }
    InitializeAdManager();
}

void BRMAdsHandler::HideBanner() {
    AdsLog::Info("BRMAdsHandler::HideBanner");
    if (AdsAllowed() && IsHopscape() && Started()) {
        AnalyticsManager::CrashLogEvent(" BRMAdsHandler::HideBanner - Called");
        AdManager->HideBanner();
    }
}

void BRMAdsHandler::ShowInterstitial(std::function<void()> onComplete) {
    auto once = RunOnce(std::move(onComplete));
    _OnComplete = once;
    AdsLog::Info("BRMAdsHandler::ShowInterstitial");
    // The buffer is asked only when the gate is open; the period is read now, a fetch may have changed it.
    if (AdsAllowed() && interstitialAdsTimer.IsTimerDone(NewRemoteServices::AD_BUFFER_PERIOD) && Started()) {
        AnalyticsManager::CrashLogEvent(" BRMAdsHandler::ShowInterstitial-Called");
        if (AdManager->isInterstitialAdLoaded) {
            AdManager->ShowInterstitial(once);
            // The buffer restarts only when a loaded ad was handed over, so a request that found
            // none does not delay the next.
            interstitialAdsTimer.StartTimer();
            return;
        }
        AdManager->InitializeInterstitial();
    } else {
        // Also reached while the buffer is still running, so an early request refreshes the unit
        // lists too.
        InitializeAdManager();
    }
    if (once) once();
}

void BRMAdsHandler::ShowReward(std::function<void()> onComplete) {
    auto once = RunOnce(std::move(onComplete));
    _OnComplete = once;
    AdsLog::Info("BRMAdsHandler::ShowReward");
    if (AdsAllowed() && Started()) {
        AnalyticsManager::CrashLogEvent(" BRMAdsHandler::ShowReward-Called");
        if (AdManager->isRewardedAdLoaded) {
            AdManager->ShowRewardedAd(once);
            return;
        }
        AdManager->InitializeRewardedAd();
        // The nested call wraps this lambda again and replaces _OnComplete, but both wrappers end
        // in the same pending slot. It runs or holds the continuation on each of its paths, so
        // nothing is left to run here.
        ShowInterstitial([once] {
            if (once) once();
        });
        return;
    }
    InitializeAdManager();
    if (once) once();
}

void BRMAdsHandler::InitializeAdManager() {
    AdsLog::Info("BRMAdsHandler::InitializeAdManager");
    if (!AdsAllowed() || !AdManager) return;
    // The lists are filled first because the driver loads from them once the network is ready.
    AdManager->GetPriorityAdsKey();
    AdManager->Initialize();
}

void BRMAdsHandler::showRequestedAdID() {
    if (!AdManager) return;
    InterstitialAdIDs = AdManager->GetRequestedInterstitialAdIDs();
    BannerAdIDs = AdManager->GetRequestedBannerAdIDs();
    RewardedAdIDs = AdManager->GetRequestedRewardedAdIDs();
}

}  // namespace Assets::BRMAds
