/*
 * Holds the screen calculations and settings that camera fitters have in common. The functions
 * keep no state, so each call reads the screen as it is then. The safe-area helpers use the
 * current screen and tolerate its absence, while FitSizeAndQuality takes the screen from the
 * camera's world.
 */
#include "ui/fitting/CameraFitting.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "foundation/extensions/TextForm.h"
#include "ui/debug/CommonDebugger.h"
#include "ui/fitting/RenderQuality.h"

namespace {

void PrintGreen(const std::string& line) { CommonDebugger::Print(line, CommonDebugger::eLogColor::green); }

}  // namespace

float CameraFitting::SizeToSeeWidth(float widthToBeSeen, int screenWidth, int screenHeight) {
    if (screenWidth <= 0) return widthToBeSeen * 0.5f;
    // Orthographic size is half the view height, hence the 0.5: 14.25 units on 1920 x 1080 need a
    // height of about 8.02 and so a size of about 4.01. A non-positive width is treated above as a
    // square screen.
    return widthToBeSeen * static_cast<float>(screenHeight) / static_cast<float>(screenWidth) * 0.5f;
}

float CameraFitting::SafeAreaXMax() {
    const engine::Screen* screen = engine::Screen::Current();
    // The 0 returned without a screen makes CameraViewController::OffsetFor give no shift.
    return screen ? screen->SafeArea().XMax() : 0.0f;
}

void CameraFitting::LogScreenAndSafeArea() {
    const engine::Screen* screen = engine::Screen::Current();
    if (!screen) return;
    const engine::Rect safe = screen->SafeArea();
    PrintGreen("Screen.width " + TextForm::Of(screen->Width()) + " Screen.height " + TextForm::Of(screen->Height()));
    PrintGreen("SafeArea xMax = " + TextForm::Of(safe.XMax()) + " xMin = " + TextForm::Of(safe.x) +
               " X = " + TextForm::Of(safe.x));
}

void CameraFitting::FitSizeAndQuality(engine::Camera& camera, float widthToBeSeen) {
    const auto& screen = camera.GetWorld().Service<engine::Screen>();
    camera.SetOrthographicSize(SizeToSeeWidth(widthToBeSeen, screen.Width(), screen.Height()));
    camera.GetWorld().Service<RenderQuality>().SetQualityLevel(kQualityLevel, true);
}
