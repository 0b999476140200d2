#pragma once

#include "engine/core/Component.h"

// Blinking lights: four or more child lamps, 0 and 3 against 2 and 1, switching every 0.15 s back and
// forth without end.
class BlinkerAnimation : public engine::Component {
public:
    static constexpr double kStepSeconds = 0.15;
    static constexpr int kLamps = 4;

protected:
    void Start() override;
};
