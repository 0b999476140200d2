#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>

#include "engine/data/EnumTable.h"
#include "engine/math/Rect.h"

namespace platform {

enum class AdKind { Interstitial, Rewarded, RewardedInterstitial, Banner };

inline constexpr std::array<engine::EnumTable<AdKind>::Entry, 4> kAdKindNameEntries{{
    {AdKind::Interstitial, "interstitial"},
    {AdKind::Rewarded, "rewarded"},
    {AdKind::RewardedInterstitial, "rewarded_interstitial"},
    {AdKind::Banner, "banner"},
}};
inline constexpr engine::EnumTable<AdKind> kAdKindNames{kAdKindNameEntries};

// Settings for every request of the run, given once at start.
struct RequestConfiguration {
    bool childDirected = true;
    std::string maxAdContentRating = "G";
};

// One ad request. The app is for children, so every request is sent non-personalised and rated G.
struct AdRequest {
    std::map<std::string, std::string> extras;

    static AdRequest ChildSafe() { return AdRequest{{{"rdp", "1"}, {"npa", "1"}, {"max_ad_content_rating", "G"}}}; }
};

struct AdReward {
    std::string type;
    double amount = 0;
};

// A load's answer: the ad's id, or 0 and the network's error text.
struct AdLoadResult {
    int adId = 0;
    std::string error;
    bool Loaded() const { return adId != 0; }
};

// What a shown ad reports, each on a later frame; any may be left empty.
struct AdShowHandlers {
    std::function<void()> opened;
    std::function<void()> impression;
    std::function<void(const std::string& error)> failedToOpen;
    std::function<void(const AdReward&)> rewarded;
    std::function<void()> closed;
};

enum class BannerSize { Adaptive, Standard };  // full width for the orientation, or 300x50
enum class BannerPosition { Top, Bottom };

struct BannerState {
    int id = 0;
    std::string unit;
    BannerSize size = BannerSize::Standard;
    BannerPosition position = BannerPosition::Bottom;
    bool loaded = false;
    bool hidden = false;

    bool Visible() const { return loaded && !hidden; }
    // Where the placeholder sits on a screen of this size, in pixels from the bottom-left: centred, 300x50,
    // or full width and as tall as an anchored adaptive banner (15 % of the screen, 50 to 90 high).
    engine::Rect RectOn(float screenWidth, float screenHeight) const {
        const bool adaptive = size == BannerSize::Adaptive;
        const float width = adaptive ? screenWidth : std::min(screenWidth, kStandardWidth);
        const float height =
            adaptive ? std::clamp(screenHeight * 0.15f, kStandardHeight, kAdaptiveMaxHeight) : kStandardHeight;
        const float y = position == BannerPosition::Top ? screenHeight - height : 0.0f;
        return {(screenWidth - width) * 0.5f, y, width, height};
    }

    static constexpr float kStandardWidth = 300.0f;
    static constexpr float kStandardHeight = 50.0f;
    static constexpr float kAdaptiveMaxHeight = 90.0f;
};

}  // namespace platform
