/*
 * Runs a tween's clock. The playhead fullPosition_ counts seconds from the beginning of the start
 * delay; Advance, Goto and Complete move it through GotoFull, which starts the tween when the
 * delay is over, finds the loop and the place in it with Locate, calls Render and then fires
 * callbacks. Endless loops of zero length have no place on that time line and go through
 * StepZeroLengthForever instead. A callback may kill the tween, so killed_ is tested again after
 * callbacks before more state is touched.
 */
#include "Tween.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {
namespace {
// Frame times are sums of 1/60 s; a tween due "at 0.5 s" must not miss its frame by a rounding error.
constexpr double kSlack = 1e-9;
// One update never walks more loop boundaries than this one by one (a huge step after a stall).
constexpr int kMaxLoopsWalked = 1000;

// A length that is not a number (or endless) would reach the loop arithmetic as NaN: it counts as 0 s.
double LengthOrZero(double seconds, const char* what) {
    // A finite negative length becomes 0 without a warning.
    if (std::isfinite(seconds)) return std::max(seconds, 0.0);
    Log::Warning(std::string("[tween] a ") + what + " of " + std::to_string(seconds) + " s counts as 0 s");
    return 0.0;
}
}  // namespace

void Tween::SetLoops(int loops, LoopType type) {
    // A negative count means endless, and 0 still plays once.
    loops_ = loops < 0 ? kInfiniteLoops : std::max(loops, 1);
    loopType_ = type;
}

void Tween::SetDelay(double seconds) { delay_ = LengthOrZero(seconds, "delay"); }

void Tween::SetLoopDelay(double seconds) { loopDelay_ = LengthOrZero(seconds, "loop delay"); }

void Tween::SetDuration(double seconds) { duration_ = LengthOrZero(seconds, "duration"); }

void Tween::SetTimeScale(double scale) {
    // Needs its own test: NaN < 0.0 is false, so the line below would store it.
    if (std::isnan(scale)) {
        Log::Warning("[tween] a time scale that is not a number is ignored");
        return;
    }
    timeScale_ = scale < 0.0 ? 0.0 : scale;
}

void Tween::SetTarget(const void* target) {
    target_ = target;
    // Drops the key of an earlier Object target, whose destruction would otherwise still count for
    // this tween.
    targetKey_ = {};
}

void Tween::SetTarget(const Object* target) {
    target_ = dynamic_cast<const void*>(target);  // the whole object, whichever base the caller passed
    targetKey_ = target ? target->RegistryKey() : ObjectRegistry::Key{};
}

void Tween::SetUpdate(UpdateMode mode, bool independentOfTimeScale) {
    updateMode_ = mode;
    independent_ = independentOfTimeScale;
}

// A destroyed target no longer matches, so a new object at the same address is not taken for it.
bool Tween::HasTarget(const void* target) const { return target != nullptr && target_ == target && !TargetDestroyed(); }

bool Tween::TargetDestroyed() const { return targetKey_.slot != 0 && ObjectRegistry::Resolve(targetKey_) == nullptr; }

double Tween::Span() const {
    if (!Finite()) return std::numeric_limits<double>::infinity();
    return delay_ + loops_ * CycleLength();
}

double Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    if (!Finite()) return std::numeric_limits<double>::infinity();
    return loops_ * CycleLength();
}

double Tween::Elapsed(bool includeLoops) const {
    if (includeLoops) return std::max(fullPosition_ - delay_, 0.0);
    const Place place = Locate(fullPosition_);
    return fullPosition_ < delay_ ? 0.0 : place.position;
}

double Tween::LoopFactor(int loop, double position, bool inLoopDelay, double& steps) const {
    // Within a loop delay t is 0, which the Yoyo line turns into 1 for odd loops: the wait holds
    // the value the previous loop ended on. Mirroring comes before easing, so a quarter of the way
    // into loop 1 shows the eased value of 0.75.
    double t = inLoopDelay ? 0.0 : (duration_ > kSlack ? position / duration_ : 1.0);
    steps = 0.0;
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) t = 1.0 - t;
    if (loopType_ == LoopType::Incremental) steps = loop;
    return easing_.Evaluate(t);
}

void Tween::Fire(const Callback& callback) {
    if (!callback || killed_) return;
    Callback call = callback;  // the callback may replace itself
    call();
}

void Tween::Play() {
    if (parent_) {
        Log::Warning("[tween] a tween inside a sequence is played by its sequence");
        return;
    }
    playing_ = true;
}

void Tween::Pause() {
    if (parent_) {
        Log::Warning("[tween] a tween inside a sequence is paused with its sequence");
        return;
    }
    playing_ = false;
}

void Tween::TogglePause() { IsPlaying() ? Pause() : Play(); }

void Tween::ResetRunState(bool includeDelay) {
    // Startup is not run again after a reset, because initialized_ stays set; a destroyed target
    // must not be written to.
    if (initialized_ && !TargetDestroyed()) RewindContent();
    fullPosition_ = includeDelay ? 0.0 : delay_;
    currentLoop_ = 0;
    loopsDone_ = 0;
    started_ = false;
    complete_ = false;
}

void Tween::Rewind(bool includeDelay) {
    if (killed_ || parent_) return;
    if (TargetDestroyed()) {
        KillSilently();
        return;
    }
    ResetRunState(includeDelay);
    playing_ = false;
}

void Tween::Restart(bool includeDelay) {
    if (killed_ || parent_) return;
    Rewind(includeDelay);
    if (!killed_) playing_ = true;
}

void Tween::Complete() {
    if (killed_ || parent_) return;
    if (TargetDestroyed()) {
        KillSilently();
        return;
    }
    if (!Finite() && CycleLength() <= kSlack) {
        StepZeroLengthForever(true);
    } else {
        // An endless tween finishes its current loop: with a delay of 1 s, a cycle of 2 s and
        // currentLoop_ 3, the end is 1 + 4 * 2 = 9 s.
        const double end = Finite() ? Span() : delay_ + (currentLoop_ + 1) * CycleLength();
        GotoFull(end, true);
    }
    if (killed_) return;
    // GotoFull marks finite tweens complete itself; this covers the endless ones.
    if (!complete_) {
        complete_ = true;
        Fire(onComplete_);
    }
    if (!killed_ && autoKill_) Kill();
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (parent_) {
        Log::Warning("[tween] a tween inside a sequence is killed with its sequence");
        return;
    }
    if (complete) {
        Complete();
        // Complete may already have killed the tween through autoKill_, and onKill_ must not run
        // twice.
        if (killed_) return;
    }
    // Set before the callback, so a Kill from inside it returns at once. Fire would refuse to run
    // a callback on a killed tween, hence the direct call.
    killed_ = true;
    if (onKill_) {
        Callback call = onKill_;
        call();
    }
}

void Tween::Goto(double seconds, bool andPlay) {
    if (killed_ || parent_) return;
    if (TargetDestroyed()) {
        KillSilently();
        return;
    }
    const double target = std::max(seconds, 0.0);
    // Going back means resetting and playing forward silently from 0: from 4 s, Goto(1) rewinds
    // and then moves from 0 to 1.
    if (target < fullPosition_) ResetRunState(true);
    GotoFull(target, false);
    if (andPlay) playing_ = true;
}

void Tween::Advance(double seconds) {
    if (killed_ || !playing_ || complete_) return;
    if (!Finite() && CycleLength() <= kSlack) {
        // Endless zero-length loops (a stepping spinner without loop delay): one loop per update.
        fullPosition_ = std::min(fullPosition_ + seconds, delay_);
        if (fullPosition_ + kSlack >= delay_) StepZeroLengthForever(true);
        return;
    }
    GotoFull(fullPosition_ + seconds, true);
    if (complete_ && !killed_ && autoKill_) Kill();
}

void Tween::StepZeroLengthForever(bool fire) {
    if (!started_) {
        started_ = true;
        if (!initialized_) {
            initialized_ = true;
            Startup();
        }
        if (fire) Fire(onStart_);
        if (killed_) return;
    }
    // The previous call counted its loop as done, so this one moves on to the next; the first call
    // stays on loop 0.
    if (loopsDone_ > currentLoop_) {
        ++currentLoop_;
        BeginLoop(currentLoop_);
    }
    Render(currentLoop_, 0.0, false, true, fire);
    if (killed_) return;
    loopsDone_ = currentLoop_ + 1;
    if (!fire) return;
    Fire(onUpdate_);
    Fire(onStepComplete_);
}

Tween::Place Tween::Locate(double full) const {
    const double rel = std::max(full - delay_, 0.0);
    const double cycle = CycleLength();
    if (cycle <= kSlack) return {Finite() ? loops_ - 1 : currentLoop_, duration_, false};
    double k = std::floor(rel / cycle);
    double within = rel - k * cycle;
    if (within <= kSlack && k > 0) {  // a loop's exact end belongs to that loop, not the next
        k -= 1;
        within = cycle;
    }
    if (within >= cycle - kSlack) within = cycle;
    if (Finite() && k >= loops_) {
        k = loops_ - 1;
        within = cycle;
    }
    // Capped before the cast, as an endless tween's count could outgrow int.
    const int loop = static_cast<int>(std::min(k, static_cast<double>(std::numeric_limits<int>::max() - 1)));
    if (within < loopDelay_ - kSlack) return {loop, 0.0, true};
    return {loop, std::clamp(within - loopDelay_, 0.0, duration_), false};
}

// Unlike Locate, a loop's exact end counts as done here: with no delay and a cycle of 2, time 4
// gives two loops done while Locate still answers loop 1.
int Tween::LoopsDoneAt(double full) const {
    if (full < delay_ - kSlack) return 0;
    const double cycle = CycleLength();
    if (cycle <= kSlack) return Finite() ? loops_ : loopsDone_;
    const double n = std::floor((full - delay_ + kSlack) / cycle);
    const int done = static_cast<int>(std::clamp(n, 0.0, static_cast<double>(std::numeric_limits<int>::max() - 1)));
    return Finite() ? std::min(done, loops_) : done;
}

void Tween::GotoFull(double target, bool fire) {
    const double span = Span();
    target = std::clamp(target, 0.0, span);
    if (target >= span - kSlack) target = span;  // land exactly on the end values
    const double from = fullPosition_;
    const bool forward = target >= from;
    fullPosition_ = target;

    if (!started_) {
        // A step of 0 s does not start a tween, unless its whole span is zero.
        const bool reached = target + kSlack >= delay_ && (target > kSlack || span <= kSlack);
        if (!forward || !reached) {
            if (!forward && initialized_) RewindContent();
            return;
        }
        started_ = true;
        if (!initialized_) {
            initialized_ = true;
            Startup();
        }
        if (fire) Fire(onStart_);
        if (killed_) return;
    } else if (target == from) {
        return;
    }

    if (target < delay_ - kSlack) {  // moved back into the start delay
        RewindContent();
        currentLoop_ = 0;
        loopsDone_ = 0;
        started_ = false;
        complete_ = false;
        return;
    }

    const Place place = Locate(target);
    if (forward && RendersEveryLoop()) {
        int walked = 0;
        while (currentLoop_ < place.loop && !killed_) {
            if (++walked > kMaxLoopsWalked) {
                currentLoop_ = place.loop;
                BeginLoop(currentLoop_);
                break;
            }
            // Shows the end of each loop passed, so content such as a sequence's callbacks is not
            // skipped by a long step.
            Render(currentLoop_, duration_, false, true, fire);
            if (killed_) return;
            ++currentLoop_;
            // Landing exactly on a loop's end has already counted it, and onStepComplete_ must not
            // fire for it again.
            if (loopsDone_ < currentLoop_) {
                loopsDone_ = currentLoop_;
                if (fire) Fire(onStepComplete_);
                if (killed_) return;
            }
            BeginLoop(currentLoop_);
        }
    } else if (place.loop != currentLoop_) {
        currentLoop_ = place.loop;
        if (RendersEveryLoop()) BeginLoop(currentLoop_);
    }
    Render(place.loop, place.position, place.inLoopDelay, forward, fire);
    if (killed_) return;

    const int done = LoopsDoneAt(target);
    if (!forward) {
        loopsDone_ = done;
        // Lets onComplete_ fire again once the end is reached anew.
        if (target < span - kSlack) complete_ = false;
        return;
    }
    if (fire) Fire(onUpdate_);
    if (killed_) return;
    // After a huge jump the callback fires once instead of thousands of times: 5000 loops behind
    // leaves one to count.
    if (done - loopsDone_ > kMaxLoopsWalked) loopsDone_ = done - 1;
    while (loopsDone_ < done) {
        ++loopsDone_;
        if (fire) Fire(onStepComplete_);
        if (killed_) return;
    }
    if (Finite() && target >= span - kSlack && !complete_) {
        complete_ = true;
        if (fire) Fire(onComplete_);
    }
}

}  // namespace engine
