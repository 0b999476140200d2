#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/SequenceHandle.h"

namespace engine {
class Transform;
}

// The rate-us panel's stars rocking to and fro without end: each star turns to -15 and then to +15
// degrees and back, a quarter second a turn. One rock at a time, so each opening of the panel replaces
// the last one's instead of adding another endless sequence.
class RateUsStarRock {
public:
    static constexpr float kAngle = 15.0f;
    static constexpr double kTurnSeconds = 0.25;

    void Play(const std::vector<engine::Ref<engine::Transform>>& stars, const void* owner);
    void Stop();

private:
    engine::SequenceHandle sequence_;
};
