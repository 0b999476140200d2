/*
 * Hands out the camera on its own object, looked up afresh at each call.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace Kestrelwood::Common {

class CameraManager : public engine::Component {
public:
    engine::Camera* GetCurrentCamera() const { return GetComponent<engine::Camera>(); }
};

}  // namespace Kestrelwood::Common
