/*
 * Fits an orthographic camera to the screen whenever the component is enabled. RowFor picks the
 * size from the table or computes one for narrower screens, and OnEnable applies it.
 */
#include "ui/fitting/CameraAdjustSize.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "ui/fitting/RenderQuality.h"
#include "ui/fitting/CameraFitting.h"

CameraAdjustSize::AspectRow CameraAdjustSize::RowFor(float aspect, float widthToBeSeen, int screenWidth,
                                                     int screenHeight) {
    // The rows must stay in falling order of minAspect, since the first match wins. An aspect of
    // 1.78 reaches only the last row and gets 4.1; 1024 x 768 reaches none and gets 15.6 x 768 /
    // 1024 / 2 = 5.85.
    for (const AspectRow& row : kRows) {
        if (aspect >= row.minAspect) return row;
    }
    return {0.0f, CameraFitting::SizeToSeeWidth(widthToBeSeen, screenWidth, screenHeight), std::nullopt};
}

void CameraAdjustSize::OnEnable() {
    engine::Camera* camera = _maincam ? _maincam.Get() : engine::Camera::Main();
    if (!camera) {
        engine::Log::Error("CameraAdjustSize: no camera to fit on " + Name());
        return;
    }
    const auto& screen = GetWorld().Service<engine::Screen>();
    const AspectRow row = RowFor(camera->Aspect(), _widthToBeSeen, screen.Width(), screen.Height());
    camera->SetOrthographicSize(row.cameraSize);
    if (row.ownHeight) {
        // Moves this component's object, not the camera, and changes only its y.
        engine::Vector3 position = GetTransform()->Position();
        position.y = *row.ownHeight;
        GetTransform()->SetPosition(position);
    }
    GetWorld().Service<RenderQuality>().SetQualityLevel(CameraFitting::kQualityLevel, true);
}
