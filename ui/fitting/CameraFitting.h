#pragma once

namespace engine {
class Camera;
}

// What the camera fitters share: the screen and safe-area log lines, the camera size that shows a
// given width, and the quality level the fitted scenes are made for.
class CameraFitting {
public:
    static constexpr int kQualityLevel = 5;

    // Half the view height that shows `widthToBeSeen` world units across the screen.
    static float SizeToSeeWidth(float widthToBeSeen, int screenWidth, int screenHeight);
    // The right edge of the screen's safe area, in pixels.
    static float SafeAreaXMax();
    // The screen's size and its safe area's horizontal extent, in green on the app's log.
    static void LogScreenAndSafeArea();
    // Sizes the camera to show the width, then sets the quality level.
    static void FitSizeAndQuality(engine::Camera& camera, float widthToBeSeen);
};
