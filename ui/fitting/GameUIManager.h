#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

// Once, when created: shifts the UI camera left by the screen width over the safe area's right edge
// (not at all when the safe area reaches the screen's right edge) and sizes it to show `widthToBeSeen`
// world units across.
class GameUIManager : public engine::Component {
public:
    float widthToBeSeen = 14.25f;
    engine::Ref<engine::Camera> uiCamera;

    GameUIManager() { SetReceivesFrameCalls(false); }

    static float OffsetFor(int screenWidth, float safeXMax);

protected:
    void Awake() override;
};
