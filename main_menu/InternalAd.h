#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "main_menu/PromoInfo.h"

namespace engine {
class Image;
}

// The house promotion panel that stands in for a network interstitial: a random one of its promotions,
// whose store page opens when tapped. Made from a template; kept across scene loads once made.
class InternalAd : public engine::Component {
public:
    static InternalAd* Instance() { return instance_.Get(); }

    engine::Ref<engine::Image> whiteImage;
    std::vector<PromoInfo> promos;
    // Runs after the panel closed; the ad services add their completion here.
    engine::Event<> onClose;
    int currentElement = 0;

    // Shows the panel with a random promotion; with none it shows the panel bare, with one log line.
    void ShowAd();
    // Opens the shown promotion's store page.
    void OnClicked();
    // Destroys the panel's object, then runs onClose.
    void OnClose();

protected:
    void Awake() override;

private:
    static inline engine::Ref<InternalAd> instance_;
};
