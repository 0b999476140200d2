#pragma once

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger on the screen this frame (the mouse's left button counts as one). Positions are screen pixels
// from the bottom-left; delta is the move since the previous frame.
struct Touch {
    int fingerId = 0;
    Vector2 position{};
    Vector2 deltaPosition{};
    TouchPhase phase = TouchPhase::Began;
    bool fromMouse = false;
};

}  // namespace engine
