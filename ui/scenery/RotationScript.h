#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

// While `rotate` is set, turns its object about z by `speed` degrees in every fixed step.
class RotationScript : public engine::Component {
public:
    bool rotate = false;
    float speed = 1.0f;
    engine::Ref<engine::Transform> myTransform;

protected:
    void Start() override;
    void FixedUpdate() override;
};
