/*
 * Turns the finished frame into a sprite: ReadPixels only starts a coroutine, so the callback is
 * what delivers the picture, not the return of the call.
 */
#include "activity_framework/finish_screen/ScreenCaptureManager.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace com::Merrowin::Utils {

void ScreenCaptureManager::ReadPixels(int width, int height, Callback callback, bool shouldCache) {
    engine::Log::AppError("the read pixels:" + std::to_string(width));
    engine::Log::AppError("the read pixels:" + std::to_string(height));
    StartCoroutine(CaptureAtEndOfFrame(std::move(callback), shouldCache));
}

engine::Routine ScreenCaptureManager::CaptureAtEndOfFrame(Callback callback, bool shouldCache) {
    // Reading any earlier would catch a frame that is still being drawn.
    co_await engine::Wait::EndOfFrame();
    std::shared_ptr<engine::Texture> shot = GetWorld().Service<engine::Renderer>().CaptureScreen();
    engine::SpritePtr sprite =
        shot ? engine::Sprite::Create(std::move(shot), {0.5f, 0.5f}, kPixelsPerUnit, "ScreenCapture") : nullptr;
    if (!sprite) engine::Log::Error("ScreenCaptureManager: the screen could not be read");
    // A failed capture leaves the previously kept picture in place. The copy has to be made before
    // the callback line, which moves sprite away.
    if (shouldCache && sprite) cachedSprite_ = sprite;
    if (callback) callback(std::move(sprite));
}

}  // namespace com::Merrowin::Utils
