#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The kids salon's camera zoom. So far what the game menus read: whether the camera is zoomed in, and
// whether category taps are blocked meanwhile.
class ZoomInAndOut : public engine::Component {
public:
    static inline engine::Ref<ZoomInAndOut> instance;

    bool zoomedIn = false;
    bool ZoomInBool = false;

protected:
    void Awake() override { instance = this; }
};
