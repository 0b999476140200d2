#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

// The component of type T on `object`, else on its nearest ancestor that has one; nullptr for no object
// or no match. Inactive ancestors count: a balloon looks for its canvas while the pool is being built.
template <class T>
T* FindInParents(const engine::GameObject* object) {
    if (!object) return nullptr;
    for (const engine::Transform* at = object->GetTransform(); at; at = at->Parent()) {
        if (T* found = at->GetGameObject()->GetComponent<T>()) return found;
    }
    return nullptr;
}
