/*
 * Answers the resolver's drag events with delayed fades of the rays, towards alpha 0 when a drag
 * begins and 1 when it ends. Both go through Restart, which stops the previous coroutine first, so
 * a fade that is still waiting gives way to the newer one.
 */
#include "ui/paging/RaysController.h"

#include "engine/core/Wait.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "ui/paging/ScrollResolver.h"

void RaysController::Awake() {
    if (ScrollResolver* resolver = scrollResolver.Get()) {
        resolver->onDragBegins.Add(this, &RaysController::OnBeginDrag);
        resolver->onDragEnds.Add(this, &RaysController::OnEndDrag);
    }
}

void RaysController::OnBeginDrag() { Restart(RaysFadeOff()); }

void RaysController::OnEndDrag() { Restart(RaysFadeOn()); }

void RaysController::Restart(engine::Routine routine) {
    StopCoroutine(fading_);
    // A resting controller (disabled, or on a hidden object) leaves the rays as they are.
    if (!IsActiveAndEnabled()) return;
    fading_ = StartCoroutine(std::move(routine));
}

engine::Routine RaysController::RaysFadeOff() { return FadeTo(0.0f); }

engine::Routine RaysController::RaysFadeOn() { return FadeTo(1.0f); }

engine::Routine RaysController::FadeTo(float alpha) {
    engine::Wait wait = engine::Wait::Seconds(CONST_VALUE);
    co_await wait;
    // Looked up after the wait, since the image may have gone meanwhile.
    if (engine::Image* rays = raysShow.Get()) {
        // An earlier fade may still be running on the image; two at once would both write its
        // alpha.
        engine::TweenManager::Current().KillTarget(dynamic_cast<const void*>(rays));
        engine::UiTweens::Fade(rays, alpha, CONST_VALUE);
    }
}
