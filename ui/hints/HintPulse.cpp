/*
 * Runs at most one endless scale loop per helper and remembers its id, its object and that
 * object's earlier scale. Start uses these to undo a loop it replaces, Stop to put to rest
 * whatever object was pulsing.
 */
#include "ui/hints/HintPulse.h"

#include "engine/core/Transform.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

int HintPulse::Start(engine::Transform* target, const engine::Vector3& swingTo, const engine::Vector3& completeTo,
                     float seconds) {
    if (!target) return 0;
    if (IsRunning(running_)) {
        engine::TweenManager::Current().Kill(running_);
        // This has to come before the scale is saved below: on a restart with the same target, a
        // mid-pulse 1.07 would otherwise be recorded as the scale to return to.
        if (engine::Transform* previous = pulsed_.Get()) previous->SetLocalScale(scaleBefore_);
    }
    // The counter is shared by all helpers and begins at 1, so two helpers don't get the same id
    // and 0 stays free to mean no pulse.
    const int id = nextId_++;
    running_ = id;
    pulsed_ = target;
    scaleBefore_ = target->LocalScale();
    engine::Ref<engine::Transform> object(target);
    engine::TransformTweens::Scale(target, swingTo, seconds)
        .SetLoops(engine::Tween::kInfiniteLoops, engine::LoopType::Yoyo)
        .SetId(id)
        .OnComplete([object, completeTo, seconds] {
            if (engine::Transform* t = object.Get()) engine::TransformTweens::Scale(t, completeTo, seconds);
        });
    return id;
}

void HintPulse::Stop(int id, engine::Transform* target, const engine::Vector3& rest) {
    if (id != 0) engine::TweenManager::Current().Kill(id);
    // The caller's id may be 0 or out of date; the loop this helper started is killed all the
    // same.
    if (running_ != 0 && running_ != id) engine::TweenManager::Current().Kill(running_);
    if (target) target->SetLocalScale(rest);
    if (engine::Transform* pulsed = pulsed_.Get(); pulsed && pulsed != target) pulsed->SetLocalScale(rest);
    pulsed_ = nullptr;
    running_ = 0;
}

bool HintPulse::IsRunning(int id) { return id != 0 && engine::TweenManager::Current().IsTweening(id); }
