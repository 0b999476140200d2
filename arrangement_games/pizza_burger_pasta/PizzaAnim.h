#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

// A pizza slice lifting out and back, for a scene that wants it; nothing in the game starts it.
class PizzaAnim : public engine::Component {
public:
    static constexpr float kUp = 0.4f, kRight = 0.2f;
    static constexpr double kSeconds = 1.0;

    engine::Ref<engine::Transform> slice;

    void StartAnim();
};
