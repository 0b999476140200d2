#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasScaler;
}

// Keeps the camera's orthographic size such that 100 units of the scaled canvas are one world unit on any
// window, so drop ranges and world-space effects written in world units keep their size against the
// canvas layout in landscape and in portrait.
class CanvasUnitCamera : public engine::Component {
public:
    static constexpr float kCanvasUnitsPerWorldUnit = 100.0f;

    engine::Ref<engine::CanvasScaler> scaler;

    // Also run by the scene builder, so the first frame's layout already sees the right size.
    void Fit();

protected:
    void Awake() override { Fit(); }
    void Update() override { Fit(); }
};
