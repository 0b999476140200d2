#pragma once

#include <functional>

#include "engine/core/HandlerKey.h"

namespace engine {
class Object;
}
#include "learning_games/shell/ActivityProfile.h"

// The round pattern every learning game shares, read from its profile: the entry steps, the end of a
// round (three stars on the finish screen, then an interstitial, then the next round and the banner
// again) and the back road. The game's controller owns one and calls it at the moments its profile
// names. Ads, the finish screen or analytics being absent or failing never stop play: each continuation
// still runs, exactly once.
class LearningRound {
public:
    static constexpr int kStars = 3;

    explicit LearningRound(const ActivityProfile& profile) : profile_(profile) {}

    const ActivityProfile& Profile() const { return profile_; }

    // ("activities", "selected", id).
    void LogEntry() const;
    // The profile's banner, if it has one.
    void RequestBanner() const;
    // The menu music, where the profile silences it.
    void StopMenuMusic() const;
    // The three entry steps above, in that order.
    void Enter() const;

    // The back key: `handler` runs on each press until RemoveBackHandler (a second add replaces the first)
    // or until `owner` is destroyed.
    void AddBackHandler(const engine::Object* owner, std::function<void()> handler);
    void RemoveBackHandler();

    // The round is over and its cheer has started: the finish screen, then the interstitial, then `next`
    // and the banner again.
    void FinishRound(std::function<void()> next) const;
    // An interstitial, then `next`; with `requestBanner` the profile's banner is asked for again after it.
    void NextAfterInterstitial(std::function<void()> next, bool requestBanner) const;

    // The scene switch of the back road (after the game's click sound): the banner hidden where the
    // profile says, then the activity selection screen or the previous scene.
    void Leave() const;
    static const char* ActivitySelectionScene();

private:
    ActivityProfile profile_;
    engine::HandlerKey backKey_{};
    bool backAdded_ = false;
};
