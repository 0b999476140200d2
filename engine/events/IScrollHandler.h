#pragma once

#include "engine/events/PointerEventData.h"

namespace engine {

// The wheel or a two-finger scroll over this object.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

}  // namespace engine
