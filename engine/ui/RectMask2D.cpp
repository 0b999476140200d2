/*
 * Finds the first active and enabled rect mask on an object, which must not be null.
 */
#include "RectMask2D.h"

#include "engine/core/GameObject.h"

namespace engine {

const RectMask2D* RectMask2D::FirstLive(const GameObject* object) {
    for (const RectMask2D* mask : object->GetComponents<RectMask2D>()) {
        if (mask->IsActiveAndEnabled()) return mask;
    }
    return nullptr;
}

}  // namespace engine
