#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

// Zooms a UI picture with two fingers: each edge of its rectangle moves out (or in) by the change of the
// distance between the fingers, never below the size it started at, and the picture stays covering its
// frame. `isPinchZooming` tells the pan and the colouring book that two fingers are down.
class PinchZoom : public engine::Component {
public:
    static inline bool isPinchZooming = false;

    engine::Vector2 originalSize{};

    // The spread of the two fingers since the last frame in pixels (positive apart); 0 without exactly two.
    float HandlePinch();
    void DoZoom(float factor);
    engine::Vector2 CheckBounds(float x, float y) const;

protected:
    void Start() override;
    void Update() override;
    // A zoom cut off by leaving must not leave the flag set for every later scene.
    void OnDisable() override;
};
