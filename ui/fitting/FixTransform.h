#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

// Holds its object's world position and/or rotation as they were when it was created, after every
// frame's updates, so the object stays put while its parent moves.
class FixTransform : public engine::Component {
public:
    bool LockRotation = false;
    bool LockLocation = false;
    // World Euler angles in degrees (the engine turns objects about z only).
    engine::Vector3 _worldRotation;
    engine::Vector3 _worldLocation;

protected:
    void Awake() override;
    void LateUpdate() override;
};
