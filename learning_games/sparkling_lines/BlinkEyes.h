#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

// Switches a sprite on and off every `blinkInterval` seconds: the twinkling stars of the night sky.
class BlinkEyes : public engine::Component {
public:
    double blinkInterval = 0.5;
    double timer = 0;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

protected:
    void Update() override;
};
