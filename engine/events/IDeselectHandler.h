#pragma once

#include "engine/events/BaseEventData.h"

namespace engine {

// This object stopped being the selected one.
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};

}  // namespace engine
