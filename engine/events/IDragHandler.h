#pragma once

#include "engine/events/PointerEventData.h"

namespace engine {

// Each move of the pointer while this object is dragged.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
