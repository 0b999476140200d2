/*
 * Puts the hand on its start or sends it looping towards its target, with the tween tied to the
 * hand's own transform.
 */
#include "learning_games/egg_train/CanvasHelper.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

void CanvasHelper::ShowHelper(bool shouldMove) {
    engine::Transform* start = currentTransform.Get();
    if (!start) return;
    engine::Transform* hand = GetTransform();
    const engine::Vector3 extra = shouldApplyOffset ? offset : engine::Vector3{};
    // The loop started below has no end, so an earlier one must be killed or it would go on moving
    // the hand.
    engine::TweenManager::Current().KillTarget(hand);
    if (!shouldMove) {
        hand->SetPosition(start->Position() + extra);
        return;
    }
    hand->SetPosition(start->Position());
    // Without a target the hand ends at its start plus the offset, if that applies.
    const engine::Vector3 end = (targetTransform ? targetTransform->Position() : start->Position()) + extra;
    engine::TransformTweens::Move(hand, end, kSeconds).SetLoops(-1).SetTarget(hand);
}
