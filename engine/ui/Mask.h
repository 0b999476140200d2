#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Clips the children of its object to the shape of the graphic beside it (its alpha); the graphic itself
// shows unless showMaskGraphic is off. Raycasts outside the mask's rect miss everything below it.
class Mask : public Component {
public:
    Mask() { SetReceivesFrameCalls(false); }

    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool show) { showMaskGraphic_ = show; }

    static const Mask* FirstLive(const GameObject* object);

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
