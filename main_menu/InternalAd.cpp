/*
 * Shows one randomly drawn promotion on a panel and opens its store page on a tap. ShowAd keeps
 * the drawn index in currentElement, which ties the picture to what OnClicked opens.
 */
#include "main_menu/InternalAd.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "main_menu/MarketURLHelper.h"

void InternalAd::Awake() {
    instance_ = this;
    // Only a root can be kept; a panel placed under a kept container is kept with it.
    if (!GetTransform()->Parent()) engine::Object::DontDestroyOnLoad(GetGameObject());
}

void InternalAd::ShowAd() {
    GetGameObject()->SetActive(true);
    if (promos.empty()) {
        engine::Log::Warning("House promotion: no promotions to show");
        return;
    }
    currentElement = engine::Random::Range(0, static_cast<int>(promos.size()));
    const PromoInfo& promo = promos[static_cast<std::size_t>(currentElement)];
    if (auto* image = whiteImage.Get(); image && !promo.images.empty()) image->SetSprite(promo.images.front());
}

void InternalAd::OnClicked() {
    // With no promotions currentElement is still 0 and the size is 0 as well, so 0 >= 0 ends the
    // call before the list is read.
    if (currentElement < 0 || static_cast<std::size_t>(currentElement) >= promos.size()) return;
    MarketURLHelper::OpenMarketUrl(promos[static_cast<std::size_t>(currentElement)].marketId, PromotionType::Promo);
}

void InternalAd::OnClose() {
    engine::Object::Destroy(GetGameObject());
    onClose.Invoke();
}
