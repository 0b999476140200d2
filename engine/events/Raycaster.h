#pragma once

#include <vector>

#include "engine/events/PointerEventData.h"
#include "engine/events/RaycastResult.h"

namespace engine {

class Camera;

// Finds what lies under a pointer for one kind of target (UI canvases, 2D colliders). A raycaster reports
// its hits topmost first. Raycasters register with the world's RaycasterRegistry while enabled.
class Raycaster {
public:
    // Lower runs first: the UI comes before the world's colliders.
    enum class Priority { Ui = 0, Physics2D = 1 };

    virtual ~Raycaster() = default;
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const = 0;
    virtual Priority GetPriority() const = 0;
    // Among raycasters of one priority, higher reports first (an overlay canvas's sorting order).
    virtual int SortOrderPriority() const { return 0; }
    // The camera whose view the hits were found in (nullptr for overlay canvases).
    virtual Camera* EventCamera() const { return nullptr; }
};

}  // namespace engine
