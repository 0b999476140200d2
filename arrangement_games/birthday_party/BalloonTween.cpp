/*
 * Blends linearly between two local points: factor 0.25 lands a quarter of the way.
 */
#include "arrangement_games/birthday_party/BalloonTween.h"

#include "engine/core/Transform.h"

void BalloonTween::OnTweenUpdate(double factor, bool /*finished*/) {
    const auto f = static_cast<float>(factor);
    GetTransform()->SetLocalPosition(from + (to - from) * f);
}
