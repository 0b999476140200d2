#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ui/popups/Popup.h"

namespace engine {
class Image;
}

namespace Merrowin::Game::Popups {

// A promotion of one of our other apps, with the thumbnail the popup manager stored beforehand.
class PromoAppsPopup : public Popup {
public:
    static constexpr const char* kNotFoundLog = "Image not found locally: ";

    engine::Ref<engine::Image> Thumbnail;
    std::string ImageUrlLink;
    std::string StoreLink;
    // Has a canvas group; hidden until the thumbnail shows.
    engine::Ref<engine::GameObject> Container;

    void FetchImageFromLocal(const std::string& url);
    void OnClick_Yes();
    void OnClick_No();

protected:
    // Replaces the base start: onOpen is not raised.
    void Start() override;

private:
    static void RestartPromoTimer();
};

}  // namespace Merrowin::Game::Popups
