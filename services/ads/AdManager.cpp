/*
 * Loads, shows and replaces interstitial, rewarded and banner ads through the platform's ads
 * network. Each kind walks its list of units from index 0, moving on when a unit fails and
 * stopping at the first that loads. The two full-screen kinds share one path, Restart, Load,
 * OnLoaded, HandlersFor, OnEnded and Complete, driven by a FullScreenKind; banners have their own.
 * Unit lists come from GetPriorityAdsKey and must be filled before a walk can request anything.
 * Late answers are recognised by a walk number or a banner view id and ignored.
 */
#include "services/ads/AdManager.h"

#include <utility>

#include "engine/core/World.h"
#include "foundation/reachability/BRInternet.h"
#include "platform/ads/AdsNetwork.h"
#include "platform/Platform.h"
#include "services/NewRemoteServices.h"
#include "services/ads/AdsLog.h"
#include "services/ads/BRMAdsHandler.h"
#include "services/analytics/AnalyticsManager.h"

namespace Assets::BRMAds {

using Brelmor::Analytics::AnalyticsManager;

// One full-screen kind: its fields, its counters and its texts.
struct AdManager::FullScreenKind {
    platform::AdKind sdkKind;
    // Pointers to members let the same code serve both kinds: this->*kind.index is
    // currentInterstitialAdIndex for kInterstitial and currentRewardedAdIndex for kRewarded.
    int AdManager::*ad;
    std::vector<std::string> AdManager::*units;
    int AdManager::*index;
    bool AdManager::*loaded;
    bool AdManager::*showed;
    // The counters are static members, so plain pointers reach them without an instance.
    int* requestCount;
    int* responseCount;
    const char* loadedCrumb;
    const char* failedCrumb;
    const char* impression;
    const char* opened;
    const char* closed;
    const char* failedToOpen;
};

namespace {

// Callbacks keep references to these two objects and WalkOf compares their addresses, so they must
// live as long as the program and be passed by reference, never copied.
const AdManager::FullScreenKind kInterstitial{
    platform::AdKind::Interstitial,
    &AdManager::interstitialAd,
    &AdManager::adUnitInterstitialArray,
    &AdManager::currentInterstitialAdIndex,
    &AdManager::isInterstitialAdLoaded,
    &AdManager::isInterstitialAdShowed,
    &AdManager::interstitialRequestCount,
    &AdManager::interstitialResponseCount,
    "Interstitial ad loaded",
    "interstitial ad failed",
    "Interstitial ad recorded an impression.",
    "Interstitial ad full screen content opened.",
    "Interstitial ad full screen content closed.",
    "Interstitial ad failed to open full screen content with error : ",
};

const AdManager::FullScreenKind kRewarded{
    platform::AdKind::RewardedInterstitial,
    &AdManager::rewardedAd,
    &AdManager::adUnitRewardedArray,
    &AdManager::currentRewardedAdIndex,
    &AdManager::isRewardedAdLoaded,
    &AdManager::isRewardedAdShowed,
    &AdManager::rewardedRequestCount,
    &AdManager::rewardedResponseCount,
    "Reward ad loaded",
    "Reward ad failed",
    "Rewarded ad recorded an impression.",
    "Rewarded ad full screen content opened.",
    "Rewarded ad full screen content closed.",
    "Rewarded ad failed to open full screen content with error : ",
};

constexpr const char* kInitializeFailed = " :::::::::::::::::::: ADMANAGER INITIALIZE FAILED ::::::::::::::::::::";
constexpr const char* kInitializing = " :::::::::::::::::::: ADMANAGER INITIALIZING ::::::::::::::::::::";
constexpr const char* kLoadingBanner = "Loading banner ad";

// Splits at each '$' and keeps empty parts: "a$b" gives a and b, "a$" gives a and an empty unit.
// The result always has at least one entry, even for an empty text.
std::vector<std::string> SplitUnits(const std::string& text) {
    std::vector<std::string> units;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = text.find('$', start);
        units.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return units;
        start = end + 1;
    }
}

// The index equals the list's size after every unit has failed, so an index out of range is a
// normal state here and yields kNoId.
std::string UnitAt(const std::vector<std::string>& units, int index) {
    return index >= 0 && index < static_cast<int>(units.size()) ? units[index] : AdManager::kNoId;
}

}  // namespace

void AdManager::Awake() { instance_ = this; }

// The one request object passed to every full-screen and banner load.
void AdManager::Start() { request = platform::AdRequest::ChildSafe(); }

platform::AdsNetwork& AdManager::Network() const {
    return GetWorld().Service<platform::Platform>().Get<platform::AdsNetwork>();
}

bool AdManager::Online() {
    auto* internet = BRInternet::Instance();
    return internet && internet->Status();
}

// Starts the network once and, when it answers, begins the interstitial and rewarded walks.
// Banners are not started here; they wait for InitializeBanner or ShowBanner.
void AdManager::Initialize() {
    if (isAdManagerInitialize || !Online()) {
        AdsLog::Info(kInitializeFailed);
        AdsLog::Info("NO Internet Connection");
        return;
    }
    AdsLog::Info(kInitializing);
    AnalyticsManager::CrashLogEvent(kInitializing);
    // Set before the network answers, so a second call during the wait does not initialise it
    // again.
    isAdManagerInitialize = true;
    // Every answer of the network already arrives on the main thread, through the world's queue.
    platform::RequestConfiguration configuration;
    // Configured before Initialize, so the child-directed flag and the rating limit are in force
    // before the first ad is requested.
    configuration.childDirected = true;
    configuration.maxAdContentRating = "G";
    // The callback holds a Ref rather than this, since the manager may be destroyed before the
    // answer comes.
    Network().Initialize(configuration, [self = engine::Ref<AdManager>(this)] {
        if (!self) return;
        AdsLog::Info("Ads network initialised");
        self->InitializeInterstitial();
        self->InitializeRewardedAd();
    });
}

// Replaces all three unit lists. The indexes stay as they are, so a walk has to be restarted to
// begin at the first unit of a new list.
void AdManager::GetPriorityAdsKey() {
    adUnitInterstitialArray = SplitUnits(NewRemoteServices::INTERSTITIAL_AD_UNITS);
    adUnitBannerArray = SplitUnits(NewRemoteServices::BANNER_AD_UNITS);
    adUnitRewardedArray = SplitUnits(NewRemoteServices::REWARDED_AD_UNITS);
    isPriorityIDReady = true;
}

void AdManager::InitializeInterstitial() { Restart(kInterstitial); }
void AdManager::InitializeRewardedAd() { Restart(kRewarded); }

// Begins the banner walk at the first unit. Before initialisation it only asks the facade to
// initialise and returns without requesting a banner.
void AdManager::InitializeBanner() {
    if (!Online()) return;
    currentBannerAdIndex = 0;
    if (!isAdManagerInitialize) {
        if (auto* facade = BRMAdsHandler::Instance()) facade->InitializeAdManager();
        return;
    }
    RequestBanner(platform::BannerSize::Standard);
}

// Begins a kind's walk again at unit 0. Offline it changes nothing; before initialisation it hands
// over to the facade, as Initialize starts both full-screen walks itself once the network answers.
void AdManager::Restart(const FullScreenKind& kind) {
    if (!Online()) return;
    this->*kind.index = 0;
    if (!isAdManagerInitialize) {
        if (auto* facade = BRMAdsHandler::Instance()) facade->InitializeAdManager();
        return;
    }
    Load(kind);
}

// Tells the kinds apart by address, so a copy of kInterstitial would be given the rewarded
// counter.
int& AdManager::WalkOf(const FullScreenKind& kind) {
    return &kind == &kInterstitial ? interstitialWalk_ : rewardedWalk_;
}

// Requests the unit at the current index, first dropping the ad held for this kind. It does not
// reset the index: Restart does that, while OnLoaded moves it on after a failure.
void AdManager::Load(const FullScreenKind& kind) {
    int& walk = WalkOf(kind);
    const int index = this->*kind.index;
    AdsLog::Info(std::string(platform::kAdKindNames.Name(kind.sdkKind)) + " unit index : " + std::to_string(index));
    if (int& ad = this->*kind.ad; ad != 0) {
        Network().Destroy(ad);
        ad = 0;
    }
    this->*kind.loaded = false;
    // Raised before the range check, so answers to earlier loads become stale even when no unit is
    // left to request.
    ++walk;
    const auto& units = this->*kind.units;
    if (index >= static_cast<int>(units.size())) return;
    // The walk number is captured by value, as it was at this request; OnLoaded compares it with
    // the live counter, which a newer load will have raised.
    Network().Load(kind.sdkKind, units[index], request,
                   [self = engine::Ref<AdManager>(this), &kind, current = walk](const platform::AdLoadResult& result) {
                       if (self) self->OnLoaded(kind, current, result);
                   });
}

// Takes the network's answer to one load: keeps a loaded ad or moves on to the next unit.
void AdManager::OnLoaded(const FullScreenKind& kind, int walk, const platform::AdLoadResult& result) {
    if (walk != WalkOf(kind)) {
        // A newer load of this kind is under way; this answer belongs to a walk that was restarted.
        if (result.Loaded()) Network().Destroy(result.adId);
        return;
    }
    // Counted when a current answer arrives, whether loaded or failed, so stale answers and loads
    // still waiting are not in the number.
    ++*kind.requestCount;
    int& index = this->*kind.index;
    if (result.Loaded()) {
        AnalyticsManager::CrashLogEvent(kind.loadedCrumb);
        this->*kind.ad = result.adId;
        this->*kind.loaded = true;
        ++*kind.responseCount;
        return;
    }
    const auto& units = this->*kind.units;
    AdsLog::Info(std::string(kind.failedCrumb) + " : " + result.error + " unit : " + UnitAt(units, index));
    AnalyticsManager::CrashLogEvent(kind.failedCrumb);
    // With three units, failures at 0 and 1 load units 1 and 2; a failure at 2 leaves the index at
    // 3 and ends the walk until the next Restart.
    ++index;
    if (index < static_cast<int>(units.size())) Load(kind);
}

// Builds the callbacks for one show. Closing and failing to open both lead to OnEnded, so the
// interrupted flow resumes either way. The log-only handlers capture just the kind and need no
// live manager.
platform::AdShowHandlers AdManager::HandlersFor(const FullScreenKind& kind) {
    platform::AdShowHandlers handlers;
    engine::Ref<AdManager> self(this);
    handlers.impression = [&kind] { AdsLog::Info(kind.impression); };
    handlers.opened = [&kind] { AdsLog::Info(kind.opened); };
    handlers.closed = [self, &kind] {
        AdsLog::Info(kind.closed);
        if (self) self->OnEnded(kind);
    };
    handlers.failedToOpen = [self, &kind](const std::string& error) {
        AdsLog::Error(kind.failedToOpen + error);
        if (!self) return;
        // Nothing reached the screen, so the continuation must not take it as a watched ad.
        self.Get()->*kind.showed = false;
        self->OnEnded(kind);
    };
    return handlers;
}

// Starts loading the replacement before the continuation is queued, so the ad just shown is
// released and the next one is on its way when the caller's flow resumes.
void AdManager::OnEnded(const FullScreenKind& kind) {
    Restart(kind);
    // Never inside the network's callback: the continuation runs on the next frame.
    GetWorld().Queue().Post([self = engine::Ref<AdManager>(this), &kind] {
        if (self) self->Complete(kind);
    });
}

// Runs the continuation stored in the facade, not one kept by this class.
void AdManager::Complete(const FullScreenKind& kind) {
    if (auto* facade = BRMAdsHandler::Instance(); facade && facade->_OnComplete) {
        // Taken before it runs, so a show request made inside it keeps its own continuation.
        auto onComplete = std::exchange(facade->_OnComplete, nullptr);
        onComplete();
    }
    // Cleared only after the continuation, which can still read the flag to learn whether the ad
    // was shown or, for a rewarded one, earned.
    this->*kind.showed = false;
}

// Shows the loaded interstitial. The argument is called only when there is nothing to show, and
// then at once; after a real show, Complete runs the facade's _OnComplete.
void AdManager::ShowInterstitial(std::function<void()> onComplete) {
    AnalyticsManager::CrashLogEvent(" AdManager::ShowInterstitial-called");
    AdsLog::Info("ShowInterstitial");
    if (interstitialAd == 0 || !Network().CanShowAd(interstitialAd)) {
        if (onComplete) onComplete();
        return;
    }
    // The banner is hidden, not destroyed, so ShowBannerForInterstitialAds can bring the same view
    // back.
    HideBanner();
    isInterstitialAdLoaded = false;
    // Set ahead of the show, as an interstitial has no reward event to confirm it; the
    // failedToOpen handler takes it back.
    isInterstitialAdShowed = true;
    AnalyticsManager::LogEvent("interstitial_ads", "selected", "show");
    Network().Show(interstitialAd, HandlersFor(kInterstitial));
    ++interstitialShowCount;
}

// Follows ShowInterstitial in using its argument only when no ad can show, but leaves the banner
// alone and counts the show when the reward arrives.
void AdManager::ShowRewardedAd(std::function<void()> onComplete) {
    AdsLog::Info("ShowRewardedAd");
    if (rewardedAd == 0 || !Network().CanShowAd(rewardedAd)) {
        if (onComplete) onComplete();
        return;
    }
    platform::AdShowHandlers handlers = HandlersFor(kRewarded);
    // The showed flag is set only by the reward, so an ad closed early reaches the continuation
    // with isRewardedAdShowed still false.
    handlers.rewarded = [self = engine::Ref<AdManager>(this)](const platform::AdReward& reward) {
        // A static counter, so it is raised even if the manager is already gone.
        ++rewardedShowCount;
        if (self) {
            self->isRewardedAdLoaded = false;
            self->isRewardedAdShowed = true;
        }
        AnalyticsManager::LogEvent("rewardinterstitial_ads", "selected", "show");
        AdsLog::Info("Rewarded ad rewarded the user. Type: " + reward.type +
                     ", amount: " + std::to_string(reward.amount) + ".");
    };
    Network().Show(rewardedAd, std::move(handlers));
}

// Replaces any banner with a new one from the first unit. Code 1 means adaptive for the size and
// top for the position, and any other value means standard and bottom: (1, 0) gives an adaptive
// banner at the bottom.
void AdManager::ShowBanner(int sizeCode, int positionCode) {
    AdsLog::Info("Banner unit index : " + std::to_string(currentBannerAdIndex));
    if (_bannerView != 0) {
        Network().DestroyBanner(_bannerView);
        _bannerView = 0;
    }
    isBannerAdLoaded = false;
    BannerPosition = positionCode == 1 ? kBannerTop : kBannerBottom;
    currentBannerAdIndex = 0;
    // The old banner is already destroyed here, so an empty list leaves no banner at all.
    if (adUnitBannerArray.empty()) return;
    RequestBanner(sizeCode == 1 ? platform::BannerSize::Adaptive : platform::BannerSize::Standard);
    AnalyticsManager::LogEvent("banner_ads", "selected", "show");
}

// Creates and loads a view for the current unit. An index past the end stops the walk, which is
// how the chain of failures from OnBannerLoaded ends.
void AdManager::RequestBanner(platform::BannerSize size) {
    if (currentBannerAdIndex >= static_cast<int>(adUnitBannerArray.size())) return;
    // After a failure the previous unit's view is still held, and it must be destroyed before its
    // id is overwritten.
    if (_bannerView != 0) Network().DestroyBanner(_bannerView);
    isBannerAdLoaded = false;
    bannerSize_ = size;
    const auto position =
        BannerPosition == kBannerTop ? platform::BannerPosition::Top : platform::BannerPosition::Bottom;
    _bannerView = Network().CreateBanner(adUnitBannerArray[currentBannerAdIndex], size, position);
    ++bannerRequestCount;
    AnalyticsManager::CrashLogEvent(kLoadingBanner);
    Network().LoadBanner(
        _bannerView, request,
        [self = engine::Ref<AdManager>(this), view = _bannerView](const platform::AdLoadResult& result) {
            if (self) self->OnBannerLoaded(view, result);
        });
}

// Handles every answer for a banner view. The view id plays the part that the walk number plays
// for full-screen ads.
void AdManager::OnBannerLoaded(int bannerView, const platform::AdLoadResult& result) {
    if (bannerView != _bannerView) return;  // a view replaced meanwhile answers for nothing
    if (result.Loaded()) {
        // A view may report loaded more than once; only its first success counts as a response.
        if (!isBannerAdLoaded) {
            isBannerAdLoaded = true;
            ++bannerResponseCount;
        }
        return;
    }
    AdsLog::Info("Banner failed : " + result.error + " unit : " + UnitAt(adUnitBannerArray, currentBannerAdIndex));
    // Only the first unit's failure is logged as an error; later ones in the same walk appear just
    // in the info line.
    if (currentBannerAdIndex == 0) AdsLog::Error("Banner view failed to load an ad with error : " + result.error);
    AnalyticsManager::CrashLogEvent("Banner view failed to load");
    ++currentBannerAdIndex;
    // Later units are asked for at the fixed size, also after an adaptive first request.
    RequestBanner(platform::BannerSize::Standard);
}

// Keeps the view and its loaded state, so the banner can be shown again without a new request.
void AdManager::HideBanner() {
    AnalyticsManager::CrashLogEvent(" AdManager::HideBanner-called");
    AdsLog::Info("HideBanner");
    isBannerAdShowing = false;
    if (_bannerView != 0) Network().HideBanner(_bannerView);
}

void AdManager::ShowBannerForInterstitialAds() {
    if (_bannerView != 0) Network().ShowBanner(_bannerView);
}

// Counts a show only when a view exists and has loaded, so a banner still loading or failed does
// not raise the number. It does not itself make anything visible.
void AdManager::BannerShown() {
    if (_bannerView == 0 || !isBannerAdLoaded) return;
    ++bannerShowCount;
    AnalyticsManager::CrashLogEvent(" AdManager::ShowBanner-called");
}

// These three report the unit the walk currently stands on, loaded or still requested, and kNoId
// once all units have failed.
std::string AdManager::GetRequestedInterstitialAdIDs() const {
    return UnitAt(adUnitInterstitialArray, currentInterstitialAdIndex);
}
std::string AdManager::GetRequestedBannerAdIDs() const { return UnitAt(adUnitBannerArray, currentBannerAdIndex); }
std::string AdManager::GetRequestedRewardedAdIDs() const { return UnitAt(adUnitRewardedArray, currentRewardedAdIndex); }

}  // namespace Assets::BRMAds
