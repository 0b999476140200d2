#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
}

// An eye blink drawn as eyelids that fill down and up again, about 2 / EyeBlinkSpeed seconds. A blink
// starts when the animal comes on, when it is tapped (ClickEventz) and every few seconds while it waits.
class BlinkAnimals : public engine::Component {
public:
    static inline engine::Ref<BlinkAnimals> sp;

    std::vector<engine::Ref<engine::Image>> BlinkControl;
    float totalval = 0;
    float EyeBlinkSpeed = 3.75f;
    bool EyeOpen = true;
    bool ClickAction = false;
    engine::Color EyeColor = engine::Color::White();
    double blinkEvery = 3.0;

    void StartBlink();
    void ClickEventz() { StartBlink(); }

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
};
