/*
 * Turns clock time into a factor: Update adds each frame's delta to elapsed_, takes off the delay,
 * divides by the duration and folds the result by style. Sample then clamps it, applies the curve
 * and hands it to the subclass. A Once tween ends through Finish, which StartFromBeginning also
 * calls directly for a duration of 0 or less.
 */
#include "TweenComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace engine {
namespace {
// Frame times are sums of 1/60 s: the end of a 0.75 s tween must not slip a frame by a rounding error.
constexpr double kSlack = 1e-9;
}  // namespace

void TweenComponent::PlayForward() {
    finished_ = false;
    SetEnabled(true);
}

void TweenComponent::ResetToBeginning() {
    elapsed_ = 0.0;
    finished_ = false;
    Sample(0.0, false);
}

void TweenComponent::Sample(double factor, bool finished) {
    factor_ = std::clamp(factor, 0.0, 1.0);
    OnTweenUpdate(curve.Evaluate(factor_), finished);
}

void TweenComponent::StartFromBeginning(double seconds) {
    duration = seconds;
    elapsed_ = 0.0;
    factor_ = 0.0;
    finished_ = false;
    if (duration <= 0.0) {
        Finish();
        return;
    }
    SetEnabled(true);
}

void TweenComponent::Update() {
    if (finished_) return;
    const Clock& clock = GetWorld().GetClock();
    elapsed_ += ignoreTimeScale ? clock.UnscaledDeltaTime() : clock.DeltaTime();
    if (elapsed_ + kSlack < delay) return;
    const double raw = duration > 0.0 ? std::max(elapsed_ - delay, 0.0) / duration : 1.0;
    switch (style) {
        case Style::Once:
            if (raw + kSlack >= 1.0) {
                Finish();
            } else {
                Sample(raw, false);
            }
            break;
        case Style::Loop:
            Sample(raw - std::floor(raw), false);
            break;
        case Style::PingPong: {
            // A raw value of 1.25 shows 0.75 on the way back; 2.25 wraps to 0.25, going out again.
            const double r = std::fmod(raw, 2.0);
            Sample(r <= 1.0 ? r : 2.0 - r, false);
            break;
        }
    }
}

void TweenComponent::Finish() {
    finished_ = true;
    elapsed_ = delay + std::max(duration, 0.0);
    Sample(1.0, true);
    // Disabled before the callbacks run, so one that starts the tween again leaves it enabled.
    SetEnabled(false);
    onFinished.Invoke();
}

}  // namespace engine
