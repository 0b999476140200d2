#pragma once

#include "engine/events/PointerEventData.h"

namespace engine {

// A press began on this object.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace engine
