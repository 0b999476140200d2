/*
 * Plays an ads network from a script, with no real ads behind it. Calls are recorded as they are
 * made, while answers and ad events go through the poster and arrive later. Initialize must come
 * before a load can succeed; a filled load puts an ad in ads_, Show uses it up, and showing_ marks
 * the one full-screen ad from the Show call until its close. Banners live in their own map but
 * draw their ids from the same counter.
 */
#include "ScriptedAdsNetwork.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace platform {
namespace {

constexpr const char* kNotReady = "The ad is not ready to be shown";
constexpr const char* kNotInitialized = "The ads network is not initialised";

bool GivesReward(AdKind kind) { return kind == AdKind::Rewarded || kind == AdKind::RewardedInterstitial; }

}  // namespace

ScriptedAdsNetwork::ScriptedAdsNetwork(engine::World& world, AdsScript script)
    : poster_(world), script_(std::move(script)) {
    calls_.SetClock(&world.GetClock());
}

void ScriptedAdsNetwork::Initialize(const RequestConfiguration& configuration, std::function<void()> done) {
    calls_.Record("Initialize", {{"child_directed", configuration.childDirected},
                                 {"max_ad_content_rating", configuration.maxAdContentRating}});
    // Stored at once, not when done runs, so a Load made straight after this call is already
    // accepted.
    configuration_ = configuration;
    poster_.Post(std::move(done));
}

// Before Initialize the record simply lacks the two configuration keys.
nlohmann::json ScriptedAdsNetwork::RequestRecord(AdKind kind, const std::string& unit, const AdRequest& request) const {
    nlohmann::json record{{"kind", kAdKindNames.Name(kind)}, {"unit", unit}, {"extras", request.extras}};
    if (configuration_) {
        record["child_directed"] = configuration_->childDirected;
        record["max_ad_content_rating"] = configuration_->maxAdContentRating;
    }
    return record;
}

void ScriptedAdsNetwork::Load(AdKind kind, const std::string& unit, const AdRequest& request,
                              std::function<void(const AdLoadResult&)> done) {
    calls_.Record("Load", RequestRecord(kind, unit, request));
    // Even this refusal is posted, so the caller never gets its answer from inside Load.
    if (!configuration_) {
        poster_.Post([done = std::move(done)] {
            if (done) done(AdLoadResult{0, kNotInitialized});
        });
        return;
    }
    const AdUnitScript& script = script_.Unit(unit);
    // The outcome is fixed here, so changing the script during the delay does not affect this
    // load. No fill uses up no id: fill, no fill, fill on a new network gives 1, 0, 2.
    const int id = script.fill ? nextId_++ : 0;
    poster_.PostAfter(script.loadDelaySeconds, [this, id, kind, unit, error = script.error, done = std::move(done)] {
        // Stored before done runs, so done can call Show with the new id straight away. Until then
        // CanShowAd is false for it.
        if (id != 0) ads_[id] = LoadedAd{kind, unit};
        if (done) done(AdLoadResult{id, id != 0 ? std::string() : error});
    });
}

// The script's switch is read on each call, so it also affects ads loaded earlier.
bool ScriptedAdsNetwork::CanShowAd(int adId) const {
    auto it = ads_.find(adId);
    return script_.canShow && it != ads_.end() && !it->second.shown && !showing_;
}

void ScriptedAdsNetwork::Show(int adId, AdShowHandlers handlers) {
    auto it = ads_.find(adId);
    calls_.Record("Show", {{"ad_id", adId}, {"kind", it != ads_.end() ? kAdKindNames.Name(it->second.kind) : ""}});
    // Several posted callbacks use the same handlers at different times; shared ownership keeps
    // them alive until the last has run.
    auto shared = std::make_shared<AdShowHandlers>(std::move(handlers));
    if (!CanShowAd(adId)) {
        poster_.Post([shared] {
            if (shared->failedToOpen) shared->failedToOpen(kNotReady);
        });
        return;
    }
    // CanShowAd has proved that the iterator is valid. The mark is set before the outcome is
    // chosen, so an ad scripted to fail is used up as well.
    it->second.shown = true;  // a full-screen ad shows once
    const AdKind kind = it->second.kind;
    const AdShowScript show = script_.Show(kind);
    // This path leaves showing_ empty: input is not blocked, and another ad may be shown at once.
    if (show.outcome == AdShowScript::Outcome::FailToOpen) {
        poster_.Post([shared, error = show.openError] {
            if (shared->failedToOpen) shared->failedToOpen(error);
        });
        return;
    }
    Open(adId, kind, show, shared);
}

// Queues the whole life of one ad; call it only after CanShowAd has passed. The reward and close
// times both count from this call.
void ScriptedAdsNetwork::Open(int adId, AdKind kind, const AdShowScript& show,
                              const std::shared_ptr<AdShowHandlers>& handlers) {
    // Claimed now, so a second Show before the first opens cannot stack two ads.
    showing_ = Showing{adId, kind};
    poster_.Post([kind, handlers] {
        engine::Log::RunReport("[ad] " + std::string(kAdKindNames.Name(kind)));
        if (handlers->opened) handlers->opened();
        if (handlers->impression) handlers->impression();
    });
    // The comparison with the close is strict: a reward at 0.5 s with a close at 1 s is granted,
    // one at 1 s is not, and -1 withholds it.
    if (GivesReward(kind) && show.rewardAtSeconds >= 0 && show.rewardAtSeconds < show.closeAfterSeconds) {
        poster_.PostAfter(show.rewardAtSeconds, [handlers, reward = show.reward] {
            if (handlers->rewarded) handlers->rewarded(reward);
        });
    }
    poster_.PostAfter(show.closeAfterSeconds, [this, handlers] {
        // Cleared before the handler runs, so closed can show the next ad; otherwise CanShowAd
        // would still refuse it.
        showing_.reset();
        if (handlers->closed) handlers->closed();
    });
}

// Destroying the ad on screen does not cut it short: the queued events hold the handlers, not the
// entry, and showing_ stays set until the close.
void ScriptedAdsNetwork::Destroy(int adId) {
    calls_.Record("Destroy", {{"ad_id", adId}});
    ads_.erase(adId);
}

int ScriptedAdsNetwork::CreateBanner(const std::string& unit, BannerSize size, BannerPosition position) {
    const int id = nextId_++;
    calls_.Record("CreateBanner", {{"banner_id", id},
                                   {"unit", unit},
                                   {"adaptive", size == BannerSize::Adaptive},
                                   {"top", position == BannerPosition::Top}});
    // The banner starts neither loaded nor hidden, so it becomes visible only once a load fills.
    banners_[id] = BannerState{id, unit, size, position};
    return id;
}

void ScriptedAdsNetwork::LoadBanner(int bannerId, const AdRequest& request,
                                    std::function<void(const AdLoadResult&)> done) {
    auto it = banners_.find(bannerId);
    nlohmann::json record = RequestRecord(AdKind::Banner, it != banners_.end() ? it->second.unit : "", request);
    record["banner_id"] = bannerId;
    calls_.Record("LoadBanner", std::move(record));
    // A missing initialisation takes precedence in the error text, even when the banner is unknown
    // too.
    if (it == banners_.end() || !configuration_) {
        poster_.Post([done = std::move(done), error = configuration_ ? "No such banner" : kNotInitialized] {
            if (done) done(AdLoadResult{0, error});
        });
        return;
    }
    const AdUnitScript& script = script_.Unit(it->second.unit);
    poster_.PostAfter(script.loadDelaySeconds,
                      [this, bannerId, fill = script.fill, error = script.error, done = std::move(done)] {
                          // Looked up again because the banner may have been destroyed during the
                          // delay. In that case the answer is id 0 with the unit's error text,
                          // even if the script says fill.
                          auto banner = banners_.find(bannerId);
                          const bool loaded = fill && banner != banners_.end();
                          // A later no fill does not reset this, so a banner that has loaded once
                          // stays loaded.
                          if (loaded) banner->second.loaded = true;
                          if (done) done(AdLoadResult{loaded ? bannerId : 0, loaded ? std::string() : error});
                      });
}

void ScriptedAdsNetwork::HideBanner(int bannerId) {
    calls_.Record("HideBanner", {{"banner_id", bannerId}});
    // Hiding is independent of loading: a banner hidden while its load is pending stays hidden
    // when it fills.
    if (auto it = banners_.find(bannerId); it != banners_.end()) it->second.hidden = true;
}

void ScriptedAdsNetwork::ShowBanner(int bannerId) {
    calls_.Record("ShowBanner", {{"banner_id", bannerId}});
    if (auto it = banners_.find(bannerId); it != banners_.end()) it->second.hidden = false;
}

void ScriptedAdsNetwork::DestroyBanner(int bannerId) {
    calls_.Record("DestroyBanner", {{"banner_id", bannerId}});
    banners_.erase(bannerId);
}

std::optional<BannerState> ScriptedAdsNetwork::Banner(int bannerId) const {
    auto it = banners_.find(bannerId);
    if (it == banners_.end()) return std::nullopt;
    return it->second;
}

// Copies in ascending id order, which is creation order, with hidden and unloaded banners
// included.
std::vector<BannerState> ScriptedAdsNetwork::Banners() const {
    std::vector<BannerState> list;
    for (const auto& [id, banner] : banners_) list.push_back(banner);
    return list;
}

std::optional<AdKind> ScriptedAdsNetwork::ShowingFullScreen() const {
    if (!showing_) return std::nullopt;
    return showing_->kind;
}

}  // namespace platform
