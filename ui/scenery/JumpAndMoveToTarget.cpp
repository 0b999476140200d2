/*
 * Starts a single jump tween, or logs an error when there is no target.
 */
#include "ui/scenery/JumpAndMoveToTarget.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

void JumpAndMoveToTarget::Start() {
    engine::Transform* target = targetPosition.Get();
    if (!target) {
        engine::Log::Error("JumpAndMoveToTarget on '" + Name() + "' has no target; it stays where it is");
        return;
    }
    // The target's position is read once, here, so the landing point does not follow a target that
    // moves later.
    engine::TransformTweens::Jump(GetTransform(), target->Position(), jumpHeight, 1, jumpDuration);
}
