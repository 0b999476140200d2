/*
 * Draws the ad identifiers and counters as a screen overlay. OnEnable registers a hook with the
 * renderer; each time it runs, the hook checks the preference, builds the text afresh and paints
 * it line by line. OnDisable removes the hook. The counters are AdManager's static fields, so they
 * can be read without a manager instance.
 */
#include "services/ads/AdDebugger.h"

#include <sstream>

#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "services/ads/AdManager.h"
#include "services/ads/BRMAdsHandler.h"

namespace Assets::BRMAds {

namespace {

// The overlay's place and the label's place inside it, as a window measured from the top-left corner.
constexpr float kBoxLeft = 50.0f;
// Top distances are subtracted from the screen height when drawing, because the painter's y grows
// upwards.
constexpr float kBoxTop = 50.0f;
constexpr float kLabelLeft = 30.0f;
constexpr float kLabelTop = 30.0f;
constexpr float kLineGap = 4.0f;

}  // namespace

std::string AdDebugger::Text() {
    std::string inter, banner, reward;
    if (auto* facade = BRMAdsHandler::Instance()) {
        // Makes the facade refresh its three id fields, so it has to come before they are read.
        // Without a facade the ids stay empty and the counters are still shown.
        facade->showRequestedAdID();
        inter = facade->InterstitialAdIDs;
        banner = facade->BannerAdIDs;
        reward = facade->RewardedAdIDs;
    }
    std::ostringstream text;
    text << "Inter ID :" << inter << ",\nBanner ID :" << banner << ",\nRewardID : " << reward
         << ",\nInterstitial Request Count :" << AdManager::interstitialRequestCount
         << ",\nBanner Request Count :" << AdManager::bannerRequestCount
         << ",\nReward Request Count :" << AdManager::rewardedRequestCount
         << ",\nInterstitial Response Count :" << AdManager::interstitialResponseCount
         << ",\nBanner Response Count :" << AdManager::bannerResponseCount
         << ",\nReward Response Count :" << AdManager::rewardedResponseCount
         << ",\nInterstitial Show Count :" << AdManager::interstitialShowCount
         << ",\nBanner Show Count :" << AdManager::bannerShowCount
         << " , \nReward Show Count :" << AdManager::rewardedShowCount;
    return text.str();
}

void AdDebugger::OnEnable() {
    engine::World& world = GetWorld();
    // The hook holds this component and the world by plain pointer and reference, so it must be
    // removed before either goes away.
    hook_ = world.Service<engine::Renderer>().AddOverlayHook([this, &world](engine::OverlayPainter& painter) {
        // Checked on each run of the hook, so setting or deleting the preference takes effect
        // without enabling the component again.
        if (!engine::PlayerPrefs::HasKey(MerrowinGameConstants::LOGS)) return;
        const float screenHeight = static_cast<float>(world.Service<engine::Screen>().Height());
        // The rectangle starts at its lower edge: with a screen height of 720 and the default box
        // height of 330, this is 720 - 50 - 330 = 340.
        const float boxBottom = screenHeight - kBoxTop - boxSize.y;
        painter.Box(engine::Rect(kBoxLeft, boxBottom, boxSize.x, boxSize.y), kTitle);
        std::istringstream lines(Text());
        float y = screenHeight - kBoxTop - kLabelTop - static_cast<float>(fontsize);
        const float lowest = screenHeight - kBoxTop - kLabelTop - textSize.y;
        // Stops at the end of the text or below the label area. At height 720 and the default
        // sizes, lines start at 626, step down by 18 and may not go below 360, which leaves room
        // for 15; the text has 12.
        for (std::string line; std::getline(lines, line) && y >= lowest;) {
            painter.Label({kBoxLeft + kLabelLeft, y}, line, engine::Color::White(), fontsize);
            y -= static_cast<float>(fontsize) + kLineGap;
        }
    });
}

void AdDebugger::OnDisable() {
    // Uses the lookup that may find nothing, since the renderer can already be gone when the
    // component is disabled.
    if (auto* renderer = GetWorld().FindService<engine::Renderer>()) renderer->RemoveOverlayHook(hook_);
    hook_ = 0;
}

}  // namespace Assets::BRMAds
