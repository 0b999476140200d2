/*
 * Places an object at a start transform or loops a tween from there, which runs until the next
 * ShowHelper call or OnDisable kills it.
 */
#include "learning_games/shell/CanvasHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

void CanvasHelper::ShowHelper(bool shouldMove) {
    const engine::Transform* start = currentTransform.Get();
    if (!start) return;
    // An endless loop never finishes by itself, and a second one would fight it over the same
    // position.
    glide_.Kill();
    const engine::Vector3 extra = shouldApplyOffset ? offset : engine::Vector3{};
    if (!shouldMove) {
        GetTransform()->SetPosition(start->Position() + extra);
        return;
    }
    GetTransform()->SetPosition(start->Position());
    const engine::Transform* target = targetTransform.Get();
    // Without a target the glide covers only the offset.
    const engine::Vector3 end = (target ? target->Position() : start->Position()) + extra;
    glide_ = engine::TransformTweens::Move(GetTransform(), end, kGlideSeconds);
    glide_.SetLoops(-1, engine::LoopType::Restart);
}

void CanvasHelper::OnDisable() { glide_.Kill(); }
