#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

// Each time it is enabled: shifts the UI camera by how much narrower the safe area is than the screen,
// at this object's height, and sizes it to show `widthToBeSeen` world units across.
class CameraViewController : public engine::Component {
public:
    engine::Ref<engine::Camera> m_uiCamera;
    float widthToBeSeen = 14.25f;

    CameraViewController() { SetReceivesFrameCalls(false); }

    // The camera's x for a screen `screenWidth` wide whose safe area ends at `safeXMax`.
    static float OffsetFor(int screenWidth, float safeXMax);

protected:
    void OnEnable() override;
};
