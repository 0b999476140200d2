#pragma once

#include "engine/events/BaseEventData.h"

namespace engine {

// This object became the selected one.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(BaseEventData& eventData) = 0;
};

}  // namespace engine
