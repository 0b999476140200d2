/*
 * Awake copies the angles, delay and duration into the tween once, so later changes to these
 * fields do not reach it by themselves.
 */
#include "ui/scenery/TweenRotateExtend.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/scenery/TweenRotation.h"

void TweenRotateExtend::Awake() {
    if (!tweenRotate) tweenRotate = GetComponent<TweenRotation>();
    TweenRotation* tween = tweenRotate.Get();
    if (!tween) {
        engine::Log::Error("TweenRotateExtend on '" + Name() + "' finds no rotation tween");
        return;
    }
    SetRotation(from, to);
    tween->delay = startDelay;
    tween->duration = duration;
}

// Writes straight to the tween and leaves this component's own from and to as they were.
void TweenRotateExtend::SetRotation(const engine::Vector3& start, const engine::Vector3& end) {
    TweenRotation* tween = tweenRotate.Get();
    if (!tween) return;
    tween->from = start;
    tween->to = end;
}
