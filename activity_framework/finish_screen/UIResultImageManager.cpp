/*
 * Takes the kept picture once, in Start, so a capture cached after that does not reach this image.
 */
#include "activity_framework/finish_screen/UIResultImageManager.h"

#include "activity_framework/finish_screen/ScreenCaptureManager.h"
#include "engine/ui/Image.h"
#include "ui/pages/ManagerFactory.h"

void UIResultImageManager::Start() {
    auto* capture = Kestrelwood::Common::ManagerFactory::Get<com::Merrowin::Utils::ScreenCaptureManager>();
    ResultSprite = capture ? capture->CachedSprite() : nullptr;
    if (ResultSprite && ResultImage) ResultImage->SetSprite(ResultSprite);
}
