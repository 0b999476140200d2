#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Clips its object's subtree to the object's rect, with no graphic needed (scroll viewports).
class RectMask2D : public Component {
public:
    RectMask2D() { SetReceivesFrameCalls(false); }

    static const RectMask2D* FirstLive(const GameObject* object);
};

}  // namespace engine
