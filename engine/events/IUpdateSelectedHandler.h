#pragma once

#include "engine/events/BaseEventData.h"

namespace engine {

// Each frame while this object is selected.
class IUpdateSelectedHandler {
public:
    virtual ~IUpdateSelectedHandler() = default;
    virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};

}  // namespace engine
