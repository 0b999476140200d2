/*
 * Sways a slice between its resting place and a point up and to the right, using two endless
 * tweens.
 */
#include "arrangement_games/pizza_burger_pasta/PizzaAnim.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

void PizzaAnim::StartAnim() {
    engine::Transform* piece = slice.Get();
    if (!piece) return;
    // Read once before either tween starts: from (1, 2) the far point is (1.2, 2.4).
    const engine::Vector3 at = piece->Position();
    engine::TransformTweens::MoveY(piece, at.y + kUp, kSeconds)
        .SetEase(engine::Ease::InOutCirc)
        .SetLoops(-1, engine::LoopType::Yoyo);
    engine::TransformTweens::MoveX(piece, at.x + kRight, kSeconds)
        .SetEase(engine::Ease::InOutCirc)
        .SetLoops(-1, engine::LoopType::Yoyo);
}
