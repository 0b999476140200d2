#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"

namespace engine {

// What a 2D ray hit; empty (false) when it hit nothing.
struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vector2 point{};
    Vector2 normal{};
    float distance = 0.0f;
    float fraction = 0.0f;

    explicit operator bool() const { return static_cast<bool>(collider); }
    GameObject* GetGameObject() const { return collider ? collider->GetGameObject() : nullptr; }
};

}  // namespace engine
