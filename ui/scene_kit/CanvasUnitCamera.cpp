/*
 * Sizes an orthographic camera so that its view is as high as the canvas, measured in world units.
 */
#include "ui/scene_kit/CanvasUnitCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"

void CanvasUnitCamera::Fit() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    const engine::Screen& screen = GetWorld().Service<engine::Screen>();
    const float width = static_cast<float>(screen.Width());
    const float height = static_cast<float>(screen.Height());
    if (width <= 0 || height <= 0) return;
    const float factor = scaler ? scaler->FactorFor(width, height) : 1.0f;
    if (factor <= 0) return;
    // Orthographic size is half the view height, hence the 2. A 1080 pixel screen at factor 1.5 is
    // 720 canvas units high, so the size is 360 divided by the units per world unit.
    const float size = height / factor / (2.0f * kCanvasUnitsPerWorldUnit);
    if (camera->OrthographicSize() != size) camera->SetOrthographicSize(size);
}
