#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace Kestrelwood::Common {

// Grows its rectangles by scaleFactor in landscape and gives them back their own size in portrait.
class ScreenOrientationHandler : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Set in the scene.
    std::vector<engine::Ref<engine::RectTransform>> _rects;
    float scaleFactor = 1.5f;

private:
    void OnOrientationChange(bool potrait);
    void Test();

    std::vector<engine::Vector2> _rectsDefaultScale;
};

}  // namespace Kestrelwood::Common
