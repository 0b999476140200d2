#pragma once

#include "engine/events/PointerEventData.h"

namespace engine {

// The press this object took was released (wherever the pointer is).
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine
