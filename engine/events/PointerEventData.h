#pragma once

#include <vector>

#include "engine/events/BaseEventData.h"
#include "engine/events/RaycastResult.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;

// One pointer (the mouse, which acts as one finger, or a touch) as the event system tracks it between
// press and release. Positions are screen pixels from the bottom-left corner, Y up.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    int pointerId = -1;
    InputButton button = InputButton::Left;
    Vector2 position{};
    Vector2 delta{};
    Vector2 pressPosition{};
    Vector2 scrollDelta{};
    int clickCount = 0;
    double clickTime = 0;  // unscaled time of the last click
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    Ref<GameObject> pointerEnter;     // the object the pointer is over
    Ref<GameObject> pointerPress;     // the object that took the press
    Ref<GameObject> rawPointerPress;  // the object under the press, whether or not it handles it
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;  // the object being dragged
    std::vector<Ref<GameObject>> hovered;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<Camera> enterEventCamera;
    Ref<Camera> pressEventCamera;

    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

}  // namespace engine
