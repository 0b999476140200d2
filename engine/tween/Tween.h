#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "Easing.h"
#include "LoopType.h"
#include "UpdateMode.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {

class Object;
class Sequence;
class TweenManager;

// The timeline every tween shares: a start delay, then `loops` loops (-1: without end), each made of a
// loop delay followed by `duration` seconds of the tween itself. Value tweens and sequences fill in what
// a point of that timeline looks like (Render).
//
// Callbacks, in the order they fire within one update:
//   OnStart (once the start delay has passed; again after Restart or Rewind) -> the value is set ->
//   OnUpdate -> OnStepComplete (each loop that ended) -> OnComplete -> OnKill (on auto-kill or Kill).
// A killed tween runs no further callback; a tween whose target object was destroyed dies without any.
// Start values are read when the start delay ends, not when the tween is made.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    static constexpr int kInfiniteLoops = -1;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings.
    void SetEase(Easing easing) { easing_ = std::move(easing); }
    const Easing& GetEase() const { return easing_; }
    void SetLoops(int loops, LoopType type);
    void SetLoops(int loops) { SetLoops(loops, loopType_); }
    void SetDelay(double seconds);
    void SetLoopDelay(double seconds);  // before every loop, showing the loop's start meanwhile
    void SetId(std::string id) { stringId_ = std::move(id); }
    void SetId(int id) { intId_ = id; }
    // Any pointer identifies the target for kill-by-target; an engine object is also watched, so the
    // tween dies (silently) with it.
    void SetTarget(const void* target);
    void SetTarget(const Object* target);
    void SetUpdate(UpdateMode mode, bool independentOfTimeScale = false);
    void SetUpdate(bool independentOfTimeScale) { SetUpdate(updateMode_, independentOfTimeScale); }
    void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
    void SetTimeScale(double scale);
    // Value tweens: the end value counts from the start value.
    virtual void SetRelative(bool relative) { relative_ = relative; }
    // Value tweens: play from `end` to the current value, which is applied at once.
    virtual void From(bool relative) { (void)relative; }

    void OnStart(Callback c) { onStart_ = std::move(c); }
    void OnUpdate(Callback c) { onUpdate_ = std::move(c); }
    void OnStepComplete(Callback c) { onStepComplete_ = std::move(c); }
    void OnComplete(Callback c) { onComplete_ = std::move(c); }
    void OnKill(Callback c) { onKill_ = std::move(c); }

    // Control (ignored on tweens nested in a sequence, which plays them).
    void Play();
    void Pause();
    void TogglePause();
    void Restart(bool includeDelay = true);
    void Rewind(bool includeDelay = true);
    // Jumps to the end (for endless loops, the end of the current loop), firing what comes on the way.
    void Complete();
    void Kill(bool complete = false);
    // Moves to `seconds` on the whole timeline (delay included) without firing callbacks.
    void Goto(double seconds, bool andPlay = false);

    // State.
    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && playing_ && !complete_; }
    bool IsComplete() const { return complete_; }
    bool IsNested() const { return parent_ != nullptr; }
    bool HasStarted() const { return started_; }
    bool IsBusy() const { return !killed_ && !complete_; }  // alive and not yet done
    double Duration(bool includeLoops = true) const;
    double Delay() const { return delay_; }
    double Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const { return loopsDone_; }
    int Loops() const { return loops_; }
    LoopType GetLoopType() const { return loopType_; }
    UpdateMode GetUpdateMode() const { return updateMode_; }
    bool IndependentOfTimeScale() const { return independent_; }
    bool AutoKill() const { return autoKill_; }
    const std::string& StringId() const { return stringId_; }
    std::optional<int> IntId() const { return intId_; }
    const void* Target() const { return target_; }
    bool HasTarget(const void* target) const;
    bool TargetDestroyed() const;
    // The whole timeline: delay plus every loop (infinity for endless loops).
    double Span() const;

protected:
    Tween() = default;

    // Reads start values; runs once, when the tween first starts.
    virtual void Startup() {}
    // Shows the point `position` (0..duration) of loop `loop`; `inLoopDelay`: waiting before that loop.
    virtual void Render(int loop, double position, bool inLoopDelay, bool forward, bool fire) = 0;
    // A new loop begins (sequences rewind or shift their tweens here).
    virtual void BeginLoop(int /*loop*/) {}
    // Sequences must see every loop boundary; value tweens jump straight to where they are.
    virtual bool RendersEveryLoop() const { return false; }
    // Incremental loops of a parent sequence: start again from the current value with the same change.
    virtual void Rebase() {}
    // Shows the start values again (only called once they were read).
    virtual void RewindContent() { Render(0, 0.0, true, false, false); }

    // The eased factor of `position` in loop `loop` (0 while waiting before it), mirrored on odd yoyo
    // loops; `steps` receives how many whole changes incremental loops have added.
    double LoopFactor(int loop, double position, bool inLoopDelay, double& steps) const;
    bool Relative() const { return relative_; }

    void SetDuration(double seconds);
    double DurationOfOneLoop() const { return duration_; }
    bool Initialized() const { return initialized_; }
    void MarkInitialized() { initialized_ = true; }
    void Fire(const Callback& callback);
    bool Killed() const { return killed_; }

private:
    friend class Sequence;
    friend class TweenManager;

    struct Place {
        int loop;
        double position;
        bool inLoopDelay;
    };

    // Top-level stepping by the manager.
    void Advance(double seconds);
    // Moves the playhead to `target` on the whole timeline.
    void GotoFull(double target, bool fire);
    void StepZeroLengthForever(bool fire);
    Place Locate(double full) const;
    int LoopsDoneAt(double full) const;
    double CycleLength() const { return loopDelay_ + duration_; }
    bool Finite() const { return loops_ != kInfiniteLoops; }
    void ResetRunState(bool includeDelay);
    void KillSilently() { killed_ = true; }
    void Manage(TweenManager* manager) { manager_ = manager; }

    double duration_ = 0.0;
    double delay_ = 0.0;
    double loopDelay_ = 0.0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Easing easing_;
    UpdateMode updateMode_ = UpdateMode::Normal;
    bool independent_ = false;
    bool autoKill_ = true;
    double timeScale_ = 1.0;
    std::string stringId_;
    std::optional<int> intId_;
    const void* target_ = nullptr;
    ObjectRegistry::Key targetKey_{};
    bool relative_ = false;

    Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;

    double fullPosition_ = 0.0;
    int currentLoop_ = 0;
    int loopsDone_ = 0;
    bool initialized_ = false;
    bool started_ = false;
    bool playing_ = true;
    bool complete_ = false;
    bool killed_ = false;
    Sequence* parent_ = nullptr;
    TweenManager* manager_ = nullptr;
};

}  // namespace engine
