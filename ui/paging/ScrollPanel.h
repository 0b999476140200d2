#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

// An endless vertical scroller: the object moves along its own y axis at direction x speed units per
// second and jumps back to the start point once it passes the end point.
class ScrollPanel : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::RectTransform> startPoint;
    engine::Ref<engine::RectTransform> endPoint;
    int direction = 1;
    int speed = 0;

    bool EndPointReached() const;

protected:
    void Start() override;
    void Update() override;
};
