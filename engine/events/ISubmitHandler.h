#pragma once

#include "engine/events/BaseEventData.h"

namespace engine {

// Submit (Enter) while this object is selected.
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit(BaseEventData& eventData) = 0;
};

}  // namespace engine
