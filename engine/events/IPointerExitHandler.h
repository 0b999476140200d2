#pragma once

#include "engine/events/PointerEventData.h"

namespace engine {

// The pointer left this object.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace engine
