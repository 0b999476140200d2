/*
 * Finds the first active and enabled mask on an object, or null without one.
 */
#include "Mask.h"

#include "engine/core/GameObject.h"

namespace engine {

const Mask* Mask::FirstLive(const GameObject* object) {
    for (const Mask* mask : object->GetComponents<Mask>()) {
        if (mask->IsActiveAndEnabled()) return mask;
    }
    return nullptr;
}

}  // namespace engine
