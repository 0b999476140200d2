/*
 * Puts the sprite cached by the screen capture manager on the result image, which keeps its own
 * picture when there is none.
 */
#include "activity_framework/UIResultImageManager.h"

#include "activity_framework/ScreenCaptureManager.h"
#include "engine/ui/Image.h"
#include "ui/pages/ManagerFactory.h"

void UIResultImageManager::Start() {
    auto* capture = Kestrelwood::Common::ManagerFactory::Get<com::Merrowin::Utils::ScreenCaptureManager>();
    ResultSprite = capture ? capture->CachedSprite() : nullptr;
    if (ResultSprite && ResultImage) ResultImage->SetSprite(ResultSprite);
}
