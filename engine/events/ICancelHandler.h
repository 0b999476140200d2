#pragma once

#include "engine/events/BaseEventData.h"

namespace engine {

// Cancel (Escape) while this object is selected.
class ICancelHandler {
public:
    virtual ~ICancelHandler() = default;
    virtual void OnCancel(BaseEventData& eventData) = 0;
};

}  // namespace engine
