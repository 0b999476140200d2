#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
}

// The eyelids of an item: a blink closes them (the lids' fill rises to 1) and opens them again at
// EyeBlinkSpeed fill per second, about 0.53 s at the default speed. A tap during a blink only recolours.
class BlinkForC : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> BlinkControl;
    float totalval = 0;
    float EyeBlinkSpeed = 3.75f;
    bool EyeOpen = true;
    bool ClickAction = false;
    engine::Color EyeColor = engine::Color::White();

    static inline engine::Ref<BlinkForC> sp;

    void ClickEventz();

protected:
    void Start() override { sp = this; }
    void Update() override;
};
