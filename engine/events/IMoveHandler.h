#pragma once

#include "engine/events/AxisEventData.h"

namespace engine {

// A move of the selection (arrow keys) while this object is selected.
class IMoveHandler {
public:
    virtual ~IMoveHandler() = default;
    virtual void OnMove(AxisEventData& eventData) = 0;
};

}  // namespace engine
