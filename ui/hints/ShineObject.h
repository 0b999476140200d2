#pragma once

#include "engine/core/Component.h"

// A sweeping shine across its parent (which gets a mask, so the shine shows only inside it): a local move
// by the configured distances, a pause, and again from the start, without end.
class ShineObject : public engine::Component {
public:
    // Set in the scene (local units and seconds).
    int endPosX = 0;
    int endPosY = 0;
    int loopTime = 0;
    float animationTime = 1.0f;
    bool isYMoveAllowed = false;
    bool isXMoveAllowed = true;

protected:
    void Start() override;

private:
    void ClipToParent();
};
