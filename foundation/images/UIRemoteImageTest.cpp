/*
 * Shows the arriving texture as a sprite made by ComponentExtensions; without an image on the
 * object ShowPicture does nothing, and no sprite is made.
 */
#include "foundation/images/UIRemoteImageTest.h"

#include "engine/core/GameObject.h"
#include "foundation/extensions/ComponentExtensions.h"

engine::Image* UIRemoteImageTest::DynamicImage() {
    if (!image) image = GetComponent<engine::Image>();
    return image.Get();
}

void UIRemoteImageTest::SetUrl(const std::string& url, bool isLocal) {
    StoreUrl(url, isLocal);
    if (isLoadOnRecieveUrl) LoadImage();
}

void UIRemoteImageTest::ShowPicture(const std::shared_ptr<engine::Texture>& texture) {
    if (engine::Image* element = DynamicImage()) element->SetSprite(ComponentExtensions::GetSprite(texture));
}
