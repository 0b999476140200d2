/*
 * Builds one endless tween sequence that rocks the stars in list order, and kills the previous
 * sequence before it makes a new one.
 */
#include "main_menu/parent_area/RateUsStarRock.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

void RateUsStarRock::Play(const std::vector<engine::Ref<engine::Transform>>& stars, const void* owner) {
    Stop();
    sequence_ = engine::TweenManager::Current().CreateSequence();
    for (const auto& star : stars) {
        if (!star) continue;
        // Two yoyo loops take a star out and back, 0.5 s for each angle.
        for (float angle : {-kAngle, kAngle})
            sequence_.Append(engine::TransformTweens::LocalRotate(star.Get(), {0, 0, angle}, kTurnSeconds)
                                 .SetLoops(2, engine::LoopType::Yoyo));
    }
    sequence_.SetLoops(engine::Tween::kInfiniteLoops, engine::LoopType::Yoyo).SetTarget(owner);
}

void RateUsStarRock::Stop() { sequence_.Kill(); }
