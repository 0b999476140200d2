#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/IPointerDownHandler.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
}

// A character that blinks with coloured eyelids when touched; a touch during a blink does nothing.
class EyeBlinkss : public engine::Component, public engine::IPointerDownHandler {
public:
    engine::Ref<engine::GameObject> eyeClose1;
    engine::Ref<engine::GameObject> eyeClose2;
    std::vector<engine::Color> eyeColor;
    bool isPlaying = false;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void Blink();
};
