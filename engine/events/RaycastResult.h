#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Raycaster;

// One object under a pointer. Raycasters report their hits topmost first; the event system merges the
// reports of all raycasters (UI before 2D colliders) and the first result is what the pointer is over.
struct RaycastResult {
    Ref<GameObject> gameObject;
    const Raycaster* module = nullptr;
    float distance = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;
    int index = 0;  // position in its raycaster's report
    Vector2 screenPosition{};
    Vector3 worldPosition{};

    bool IsValid() const { return module != nullptr && static_cast<bool>(gameObject); }
};

}  // namespace engine
