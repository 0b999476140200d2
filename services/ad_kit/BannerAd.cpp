#include "services/ad_kit/BannerAd.h"

#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"

namespace brm::ads::InternalAds {

BannerAd::BannerAd() { CreatePanel(); }

void BannerAd::CreatePanel() {
    if (localBanner) return;
    // A missing template is logged by the loader; the banner then stays not ready.
    engine::GameObject* panel = engine::Instantiate(engine::Resources::Load(internalAdPath));
    if (!panel) return;
    panel->SetActive(false);
    localBanner = panel;
}

void BannerAd::HideAd() {
    if (localBanner) localBanner->SetActive(false);
}

void BannerAd::ShowAd(BannerPos) {
    CreatePanel();
    if (localBanner) localBanner->SetActive(true);
}

}  // namespace brm::ads::InternalAds
