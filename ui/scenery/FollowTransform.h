#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

// Keeps its object on followObject's world position, every frame.
class FollowTransform : public engine::Component {
public:
    engine::Ref<engine::Transform> followObject;

protected:
    void Update() override;
};
