#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

// Keeps the main camera's view width (or height) as it was when this component first started, every
// frame, moving the camera by the size difference times `adaptPosition`.
class CameraScreenResolution : public engine::Component {
public:
    bool maintainWidth = true;
    std::int32_t adaptPosition = 0;
    float defaultWidth = 0.0f;
    float defaultHeight = 0.0f;
    engine::Vector3 cameraPos;

protected:
    void Start() override;
    void Update() override;

private:
    bool recorded_ = false;
};
