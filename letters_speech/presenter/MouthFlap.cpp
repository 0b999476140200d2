/*
 * Swings the mouth's vertical scale between kClosed and full height, on a sine of the time since
 * it was last enabled.
 */
#include "letters_speech/presenter/MouthFlap.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void MouthFlap::Update() {
    since_ += engine::Time::DeltaTime();
    const double wave = 0.5 + 0.5 * std::sin(since_ * kFlapsPerSecond * 2 * std::numbers::pi);
    GetGameObject()->GetTransform()->SetLocalScale({1, kClosed + (1 - kClosed) * static_cast<float>(wave), 1});
}
