/*
 * Puts the texture that arrives on a raw image, or drops it when the object has none; SetUrl
 * stores the address and may start the load.
 */
#include "foundation/images/UIRemoteImage.h"

#include "engine/core/GameObject.h"

engine::RawImage* UIRemoteImage::DynamicImage() {
    if (!rawImage) rawImage = GetComponent<engine::RawImage>();
    return rawImage.Get();
}

void UIRemoteImage::SetUrl(const std::string& url, std::function<void()> onLoaded, bool isLocal) {
    StoreUrl(url, isLocal);
    // Set before the load starts, so a picture that arrives at once already finds its callback.
    if (onLoaded) OnPictureLoaded = std::move(onLoaded);
    if (isLoadOnRecieveUrl) LoadImage();
}

void UIRemoteImage::ShowPicture(const std::shared_ptr<engine::Texture>& texture) {
    if (engine::RawImage* image = DynamicImage()) image->SetTexture(texture);
}
