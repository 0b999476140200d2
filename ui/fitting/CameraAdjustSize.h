#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

// Sizes a 2D camera by its aspect from a table of wide screens, and lifts its own object for some of
// them, each time it is enabled; then asks for the quality level the fitted scenes are made for.
class CameraAdjustSize : public engine::Component {
public:
    struct AspectRow {
        float minAspect;  // the first row the aspect reaches wins
        float cameraSize;
        std::optional<float> ownHeight;  // world y of this object; unset leaves it alone
    };
    static constexpr AspectRow kRows[] = {
        {2.596f, 4.2f, 0.2f}, {2.166f, 4.25f, 0.275f},    {2.165f, 4.3f, 0.29f},
        {2.0f, 4.2f, 0.2f},   {1.9f, 5.0f, std::nullopt}, {1.77f, 4.1f, 0.1f},
    };

    float _widthToBeSeen = 15.6f;
    // The scene's main camera when unset.
    engine::Ref<engine::Camera> _maincam;

    CameraAdjustSize() { SetReceivesFrameCalls(false); }

    // The camera size and own height for a camera aspect on a screen of this size.
    static AspectRow RowFor(float aspect, float widthToBeSeen, int screenWidth, int screenHeight);

protected:
    void OnEnable() override;
};
