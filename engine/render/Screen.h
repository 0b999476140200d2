#pragma once

#include <optional>

#include "DisplayOptions.h"
#include "engine/math/Rect.h"

namespace engine {

class World;

enum class ScreenOrientation { Portrait, LandscapeLeft };

// The display as the app sees it: size in pixels, dots per inch, the safe area (pixels from the
// bottom-left) and the orientation. A world service; the window (or --window in headless runs) sets the
// size. Without a set safe area it is the whole screen.
class Screen {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;
    static constexpr float kDefaultDpi = 96.0f;

    explicit Screen(World& world);
    // The current world's screen (nullptr without a world).
    static Screen* Current();

    int Width() const { return width_; }
    int Height() const { return height_; }
    float Dpi() const { return dpi_; }
    Rect SafeArea() const;
    ScreenOrientation Orientation() const;

    void SetResolution(int width, int height);
    void SetDpi(float dpi);
    void SetSafeArea(const Rect& area) { safeArea_ = area; }
    void ClearSafeArea() { safeArea_.reset(); }
    void Apply(const DisplayOptions& options);

private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    float dpi_ = kDefaultDpi;
    std::optional<Rect> safeArea_;
};

}  // namespace engine
