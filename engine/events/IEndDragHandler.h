#pragma once

#include "engine/events/PointerEventData.h"

namespace engine {

// The drag of this object ended (after any drop handler ran).
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
