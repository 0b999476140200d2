#pragma once

#include "engine/events/PointerEventData.h"

namespace engine {

// A press found this object able to drag, before the drag threshold is passed.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
