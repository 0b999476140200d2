#pragma once

#include "engine/events/PointerEventData.h"

namespace engine {

// The pointer came over this object or one of its children.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

}  // namespace engine
