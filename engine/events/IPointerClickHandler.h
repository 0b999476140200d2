#pragma once

#include "engine/events/PointerEventData.h"

namespace engine {

// Press and release on this same object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace engine
