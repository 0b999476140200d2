#include "ui/fitting/CameraViewController.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "ui/fitting/CameraFitting.h"

float CameraViewController::OffsetFor(int screenWidth, float safeXMax) {
    // A safe area ending at or left of the screen's left edge has no width to fit to.
    if (safeXMax <= 0.0f) return 0.0f;
    return -(1.0f - static_cast<float>(screenWidth) / safeXMax);
}

void CameraViewController::OnEnable() {
    CameraFitting::LogScreenAndSafeArea();
    if (!m_uiCamera) {
        engine::Log::Error("CameraViewController: no UI camera set on " + Name());
        return;
    }
    const int width = GetWorld().Service<engine::Screen>().Width();
    const engine::Vector3 own = GetTransform()->Position();
    m_uiCamera->GetTransform()->SetPosition({OffsetFor(width, CameraFitting::SafeAreaXMax()), own.y, own.z});
    CameraFitting::FitSizeAndQuality(*m_uiCamera, widthToBeSeen);
}
