#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

// Turns its object by Speed * Direction degrees every frame (not scaled by the frame time) while its
// parent's own active flag is set; the parent is the switch a scene uses to stop it.
class UIRotation : public engine::Component {
public:
    engine::Vector3 Direction;
    float Speed = 0.0f;
    engine::Ref<engine::Transform> mTransform;

protected:
    void Start() override;
    void Update() override;
};
