#pragma once

#include "engine/events/PointerEventData.h"

namespace engine {

// A drag ended over this object; runs before the dragged object's end-drag.
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

}  // namespace engine
