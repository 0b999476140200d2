#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class RectTransform;
}

// Makes room for the banner once, on its first frame: in the Merrowin edition with ads allowed it either
// puts its object at MovePosition or takes Val off its height and lifts it by 1 + MoveTop.
class AdsSpace : public engine::Component {
public:
    // Set in the scene.
    float MoveTop = 0.0f;
    float Val = 120.0f;
    bool PanelIsMoved = false;
    bool Moveobject = false;
    engine::Vector3 MovePosition{};

    engine::Ref<engine::RectTransform> Rect;

protected:
    void Start() override;
};
