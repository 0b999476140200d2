#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"
#include "foundation/images/RemoteImagePanel.h"

// A list item's or thumbnail's picture on a raw image: the more-apps list, story covers, video thumbnails,
// category mini-icons and puzzle pictures. A texture under 1000 bytes of raw data (what a picture that
// failed to decode leaves) still raises OnPictureLoaded but is not shown.
class UIRemoteImage : public RemoteImagePanel {
public:
    engine::Ref<engine::RawImage> rawImage;

    // The display element: when none is set, the raw image on the same object, kept from then on.
    engine::RawImage* DynamicImage();
    void SetDynamicImage(engine::RawImage* image) { rawImage = image; }

    // Replaces OnPictureLoaded only when `onLoaded` is given; loads at once when isLoadOnRecieveUrl is set.
    void SetUrl(const std::string& url, std::function<void()> onLoaded = nullptr, bool isLocal = false);

protected:
    void ShowPicture(const std::shared_ptr<engine::Texture>& texture) override;
    bool ShowsSmallPictures() const override { return false; }
};
