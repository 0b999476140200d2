#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/IMouseHandler.h"

namespace engine {
class GameObject;
}

class RainbowManager;

// A band or a cloud of the rainbow: a press (and, in music mode, a finger sliding onto it) sounds it,
// sends a burst and makes it bounce; while it bounces it ignores further touches.
class vibgyor : public engine::Component, public engine::IMouseHandler {
public:
    bool isRainbowClicked = false;
    engine::Ref<engine::GameObject> m_DraggingIcon;
    engine::Ref<RainbowManager> manager;
    engine::Vector3 mouseWorldPosition{};

    // A press (`continuePlay` false) or a slide onto the object (true).
    void ClickOverRainbow(bool continuePlay);
    void onClickedRainbow(int index);
    void onClickCloud();

    void OnMouseDown() override;
    void OnMouseEnter() override;

protected:
    void Start() override;

private:
    void MakeIcon();
    void Bounce();
};
