#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace Kestrelwood::Common {

// Places its canvas 10 units from the camera; listens for orientation changes but leaves the scale alone.
class CanvasScaleAdjuster : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::CanvasScaler* _canvaScaler() const { return GetComponent<engine::CanvasScaler>(); }
    engine::Canvas* _canvas() const { return GetComponent<engine::Canvas>(); }
    void OnOrientationChange(bool potrait);
    void SetCanvasScale() {}
};

}  // namespace Kestrelwood::Common
