#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

// Turns one Ferris wheel of the menu: the rim picture turns, and the cabins shown ride evenly spaced round
// it, hanging level below their seats, so a hidden category leaves no gap.
class WheelTurner : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Transform> rim;
    std::vector<engine::Ref<engine::RectTransform>> seats;
    float radius = 200.0f;
    float hang = 30.0f;  // how far a cabin hangs below its seat
    float degreesPerSecond = 6.0f;
    float angle = 90.0f;

    // Puts the rim and the shown cabins where `angle` has them.
    void Place();

protected:
    void Start() override;
    void Update() override;
};
