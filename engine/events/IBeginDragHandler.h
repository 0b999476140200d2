#pragma once

#include "engine/events/PointerEventData.h"

namespace engine {

// The pointer moved past the drag threshold while pressing this object.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
