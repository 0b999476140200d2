#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "foundation/images/RemoteImagePanel.h"

// The variant that shows its picture as a sprite on an ordinary image, small textures included (they are
// only logged). No code sets its URL: it shows a picture only when the scene gives it one.
class UIRemoteImageTest : public RemoteImagePanel {
public:
    engine::Ref<engine::Image> image;

    // The display element: when none is set, the image on the same object, kept from then on.
    engine::Image* DynamicImage();
    void SetDynamicImage(engine::Image* element) { image = element; }

    // Loads at once when isLoadOnRecieveUrl is set; OnPictureLoaded stays as it is.
    void SetUrl(const std::string& url, bool isLocal = false);

protected:
    void ShowPicture(const std::shared_ptr<engine::Texture>& texture) override;
    bool ShowsSmallPictures() const override { return true; }
};
