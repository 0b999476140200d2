/*
 * Shows, moves and hides a pointer object through two scene references. The glide loops without
 * end, so it lasts until HideHelper or another moving show kills it.
 */
#include "ui/hints/Helper2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

void Helper2D::ShowHelper(const std::string& helperId, bool move) {
    engine::Log::AppError(helperId + " helper showing");
    engine::Transform* pointer = helperTransform.Get();
    if (!pointer) {
        engine::Log::Error("Helper2D on \"" + GetGameObject()->Name() + "\" has no pointer to show");
        return;
    }
    // The pointer is made visible before the target is looked up, so a missing target still leaves
    // it shown, only without a glide.
    pointer->GetGameObject()->SetActive(true);
    pointer->SetLocalScale(engine::Vector3::One());
    if (!move) return;
    const engine::Transform* target = targetTransform.Get();
    if (!target) {
        engine::Log::Error("Helper2D on \"" + GetGameObject()->Name() + "\" has no target to move to");
        return;
    }
    // A second show while it moves replaces the glide instead of running two on one pointer.
    engine::TweenManager::Current().KillTarget(pointer);
    // The target's position is read once, so later moves of the target are not followed. Both
    // positions are local, so they describe the same spot only when pointer and target share a
    // parent space. Restart sends the pointer back to its starting point after each second.
    engine::TransformTweens::LocalMove(pointer, target->LocalPosition(), kMoveSeconds)
        .SetLoops(engine::Tween::kInfiniteLoops, engine::LoopType::Restart);
}

void Helper2D::HideHelper() {
    engine::Transform* pointer = helperTransform.Get();
    // Hiding without a pointer is a silent no-op, unlike showing.
    if (!pointer) return;
    engine::TweenManager::Current().KillTarget(pointer);
    pointer->GetGameObject()->SetActive(false);
}
