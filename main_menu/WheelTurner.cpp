/*
 * Advances one shared angle by frame time, wraps it at 360 degrees, and works out the rim's
 * rotation and the cabins' positions from it afresh on every update.
 */
#include "main_menu/WheelTurner.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

void WheelTurner::Start() { Place(); }

void WheelTurner::Update() {
    angle = std::fmod(angle + degreesPerSecond * static_cast<float>(engine::Time::DeltaTime()), 360.0f);
    Place();
}

void WheelTurner::Place() {
    if (rim) rim->SetLocalEulerAngles({0, 0, angle});
    std::vector<engine::RectTransform*> shown;
    for (const auto& seat : seats) {
        if (seat && seat->GetGameObject()->ActiveSelf()) shown.push_back(seat.Get());
    }
    // Only active seats share the circle: four of them stand 90 degrees apart, and with none the
    // step is 0 instead of a division by zero.
    const float step = shown.empty() ? 0.0f : 360.0f / static_cast<float>(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const float radians = (angle + step * static_cast<float>(i)) * std::numbers::pi_v<float> / 180.0f;
        shown[i]->SetAnchoredPosition({radius * std::cos(radians), radius * std::sin(radians) - hang});
    }
}
