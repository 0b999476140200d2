#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "ui/scenery/ParallaxElement.h"

// Layered drifting scenery inside this object's rectangle: while StartParallax is set, each frame every
// layer drifts by its ratio of the frame time times Speed, and objects that left the screen come back.
class ParallaxUGUI : public engine::Component {
public:
    float Speed = 1.0f;
    bool StartParallax = false;
    std::vector<ParallaxElement> Layers;
    // Set when it starts, from its own rectangle.
    engine::Bounds ScreenBounds;

protected:
    void Start() override;
    void Update() override;
};
