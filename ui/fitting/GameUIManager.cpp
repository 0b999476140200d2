/*
 * Places and sizes the UI camera in Awake from the screen width and the safe area's right edge.
 * OffsetFor is a pure calculation, and CameraFitting supplies the safe area and the sizing.
 */
#include "ui/fitting/GameUIManager.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "ui/fitting/CameraFitting.h"

float GameUIManager::OffsetFor(int screenWidth, float safeXMax) {
    const float width = static_cast<float>(screenWidth);
    // A safe area ending at or left of the screen's left edge has no width to fit to.
    if (safeXMax == width || safeXMax <= 0.0f) return 0.0f;
    // The result is a ratio, not a pixel count: a screen 2400 wide with a safe edge at 2300 gives
    // about -1.04.
    return -(width / safeXMax);
}

void GameUIManager::Awake() {
    CameraFitting::LogScreenAndSafeArea();
    if (!uiCamera) {
        engine::Log::Error("GameUIManager: no UI camera set on " + Name());
        return;
    }
    const int width = GetWorld().Service<engine::Screen>().Width();
    engine::Transform* camera = uiCamera->GetTransform();
    const engine::Vector3 own = camera->Position();
    // The camera's x is replaced rather than added to, so its earlier value has no effect on the
    // result.
    camera->SetPosition({OffsetFor(width, CameraFitting::SafeAreaXMax()), own.y, own.z});
    CameraFitting::FitSizeAndQuality(*uiCamera, widthToBeSeen);
}
