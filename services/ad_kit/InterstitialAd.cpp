/*
 * Builds the house promotion panel and shows it, reporting completion through the panel's close
 * event. The constructor and ShowAd both go through CreatePanel, which does nothing while a panel
 * exists.
 */
#include "services/ad_kit/InterstitialAd.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"

namespace brm::ads::InternalAds {

InterstitialAd::InterstitialAd(std::function<void()> onComplete) : OnComplete_(std::move(onComplete)) { CreatePanel(); }

void InterstitialAd::CreatePanel() {
    if (internalAdCanvas) return;
    engine::GameObject* panel = engine::Instantiate(engine::Resources::Load(internalAdPath));
    if (!panel) return;
    // The Ref is set only once an InternalAd is found; on failure it stays empty, which ShowAd
    // takes as having no panel.
    auto* ad = panel->GetComponentInChildren<InternalAd>(true);
    if (!ad) {
        engine::Log::Error(std::string("house interstitial: the template '") + internalAdPath +
                           "' has no InternalAd panel");
        engine::Object::Destroy(panel);
        return;
    }
    // Added once per panel, because the check at the top returns early for an existing one; a
    // second Add would complete the same close twice.
    ad->onClose.Add(OnComplete_);
    internalAdCanvas = ad;
}

void InterstitialAd::ShowAd() {
    CreatePanel();
    if (internalAdCanvas) {
        internalAdCanvas->ShowAd();
        return;
    }
    // Without a panel nothing would ever close, so the interrupted flow goes on at once.
    if (OnComplete_) OnComplete_();
}

}  // namespace brm::ads::InternalAds
