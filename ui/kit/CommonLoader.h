#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Kestrelwood::UI {

// A radial spinner: the image fills up clockwise, then empties the other way, and again, at m_speed of a
// full fill per second of game time.
class CommonLoader : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Image> m_loaderImage;
    float m_speed = 1;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Kestrelwood::UI
