/*
 * Keeps the display values that rendering and layout read, turning down sizes and densities that
 * are not positive.
 */
#include "Screen.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Screen::Screen(World& /*world*/) {}

Screen* Screen::Current() {
    World* world = World::Current();
    return world ? &world->Service<Screen>() : nullptr;
}

// Worked out on each call, so an unset safe area follows every resize.
Rect Screen::SafeArea() const {
    return safeArea_ ? *safeArea_ : Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_));
}

ScreenOrientation Screen::Orientation() const {
    // A square screen counts as landscape.
    return width_ >= height_ ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Screen::SetResolution(int width, int height) {
    // Both old values stay if either new one is bad.
    if (width <= 0 || height <= 0) {
        Log::Error("screen: ignoring size " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    width_ = width;
    height_ = height;
}

void Screen::SetDpi(float dpi) {
    if (dpi > 0.0f) dpi_ = dpi;
}

void Screen::Apply(const DisplayOptions& options) {
    // A width without a height, or the reverse, is ignored.
    if (options.width && options.height) SetResolution(*options.width, *options.height);
    if (options.dpi) SetDpi(*options.dpi);
    if (options.safeArea) SetSafeArea(*options.safeArea);
}

}  // namespace engine
