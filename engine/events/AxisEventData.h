#pragma once

#include "engine/events/BaseEventData.h"
#include "engine/math/Vector2.h"

namespace engine {

// A move of the selection (arrow keys or the axes).
class AxisEventData : public BaseEventData {
public:
    enum class MoveDirection { Left, Up, Right, Down, None };

    Vector2 moveVector{};
    MoveDirection moveDir = MoveDirection::None;
};

}  // namespace engine
