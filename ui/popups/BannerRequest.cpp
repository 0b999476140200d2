/*
 * Passes 1 as the banner's second argument in kOtherEdgeScene and 0 elsewhere, also when there is
 * no scene manager.
 */
#include "ui/popups/BannerRequest.h"

#include "engine/scene/SceneManager.h"
#include "services/ads/BRMAdsHandler.h"

void BannerRequest::Show() {
    auto* ads = Assets::BRMAds::BRMAdsHandler::Instance();
    if (!ads) return;
    auto* scenes = engine::SceneManager::Current();
    const bool otherEdge = scenes && scenes->ActiveSceneName() == kOtherEdgeScene;
    ads->ShowBanner(0, otherEdge ? 1 : 0);
}
