/*
 * Sweeps an object to its configured end position over and over, inside a mask on its parent.
 * Start first sees to the mask, then picks one move from the two axis flags and loops it in a
 * sequence. With animationTime 1 and loopTime 2, a round takes 3 seconds.
 */
#include "ui/hints/ShineObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Mask.h"

void ShineObject::Start() {
    ClipToParent();
    engine::Transform* t = GetTransform();
    engine::TweenHandle move;
    if (isXMoveAllowed && isYMoveAllowed) {
        // Both axes go twice the configured distance.
        move = engine::TransformTweens::LocalMove(
            t, {2.0f * static_cast<float>(endPosX), 2.0f * static_cast<float>(endPosY), 0.0f}, animationTime);
    } else if (isXMoveAllowed) {
        move = engine::TransformTweens::LocalMoveX(t, static_cast<float>(endPosX), animationTime);
    } else if (isYMoveAllowed) {
        move = engine::TransformTweens::LocalMoveY(t, static_cast<float>(endPosY), animationTime);
    } else {
        // With both axes off no sequence is made, though the parent has its mask by now.
        return;
    }
    engine::TweenManager::Current()
        .CreateSequence()
        .Append(move)
        .AppendInterval(loopTime)
        .SetLoops(engine::Tween::kInfiniteLoops, engine::LoopType::Restart)
        .SetTarget(t);
}

void ShineObject::ClipToParent() {
    engine::Transform* parent = GetTransform()->Parent();
    if (!parent) return;
    engine::GameObject* owner = parent->GetGameObject();
    // An existing mask is kept, so several shines under one parent share it.
    if (!owner->GetComponent<engine::Mask>()) owner->AddComponent<engine::Mask>();
}
