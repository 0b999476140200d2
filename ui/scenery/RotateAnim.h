#pragma once

#include "engine/core/Component.h"

// Turns its object about z by `speed` degrees a second.
class RotateAnim : public engine::Component {
public:
    float speed = 1.0f;

protected:
    void Update() override;
};
