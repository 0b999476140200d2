/*
 * Gives callers a chainable interface over a weak pointer to a tween. Settings and controls pass a
 * small lambda to With, which looks the tween up, runs the lambda if it is still active and
 * returns the same handle either way, so a chain needs no checks. Queries do their own lookup and
 * fall back to false or zero.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "KeyframeCurve.h"
#include "Tween.h"
#include "engine/core/Object.h"

namespace engine {

// What callers keep of a tween: a weak handle whose settings chain, and which does nothing (and reads as
// empty) once the tween is gone. Safe to keep across frames.
class TweenHandle {
public:
    using Callback = Tween::Callback;

    TweenHandle() = default;
    explicit TweenHandle(const std::shared_ptr<Tween>& tween) : tween_(tween) {}

    // The raw pointer does not keep the tween alive, so use it at once and do not store it; Shared
    // gives an owning pointer instead. Both return null for a killed tween, even while the manager
    // still lists it.
    Tween* Get() const;
    std::shared_ptr<Tween> Shared() const;
    // Alive and not killed (a completed tween without auto-kill stays active).
    bool IsActive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsActive(); }
    // Compares the active tweens, not the stored pointers: two handles whose tweens are gone equal
    // each other and a default handle, so the result can change over time.
    bool operator==(const TweenHandle& other) const { return Get() == other.Get(); }

    TweenHandle& SetEase(Ease ease) {
        return With([&](Tween& t) { t.SetEase(Easing(ease)); });
    }
    TweenHandle& SetEase(Ease ease, double amount, double period = 0.0) {
        return With([&](Tween& t) { t.SetEase(Easing(ease, amount, period)); });
    }
    TweenHandle& SetEase(Easing::Function curve) {
        return With([&](Tween& t) { t.SetEase(Easing(std::move(curve))); });
    }
    TweenHandle& SetEase(const KeyframeCurve& curve) {
        return With([&](Tween& t) { t.SetEase(Easing(curve)); });
    }
    // Leaving out `type` sets the loop type back to Restart, unlike Tween::SetLoops(int), which
    // keeps the current one.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return With([&](Tween& t) { t.SetLoops(loops, type); });
    }
    TweenHandle& SetDelay(double seconds) {
        return With([&](Tween& t) { t.SetDelay(seconds); });
    }
    TweenHandle& SetLoopDelay(double seconds) {
        return With([&](Tween& t) { t.SetLoopDelay(seconds); });
    }
    TweenHandle& SetId(std::string id) {
        return With([&](Tween& t) { t.SetId(std::move(id)); });
    }
    TweenHandle& SetId(const char* id) { return SetId(std::string(id)); }
    // Stored apart from the string id, so one tween can carry both and be found by either.
    TweenHandle& SetId(int id) {
        return With([&](Tween& t) { t.SetId(id); });
    }
    // An engine object is watched (its tweens die with it); any other pointer only names the target. The
    // type must be complete here, so an engine object is never mistaken for a plain pointer.
    template <class T>
    TweenHandle& SetTarget(const T* target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return With([&](Tween& t) { t.SetTarget(static_cast<const Object*>(target)); });
        } else {
            return With([&](Tween& t) { t.SetTarget(static_cast<const void*>(target)); });
        }
    }
    TweenHandle& SetUpdate(UpdateMode mode, bool independentOfTimeScale = false) {
        return With([&](Tween& t) { t.SetUpdate(mode, independentOfTimeScale); });
    }
    // Keeps the update mode, so SetUpdate(UpdateMode::Late).SetUpdate(true) is late and
    // independent. In the reverse order the overload above turns independence off again through
    // its default argument.
    TweenHandle& SetUpdate(bool independentOfTimeScale) {
        return With([&](Tween& t) { t.SetUpdate(independentOfTimeScale); });
    }
    TweenHandle& SetAutoKill(bool autoKill) {
        return With([&](Tween& t) { t.SetAutoKill(autoKill); });
    }
    TweenHandle& SetTimeScale(double scale) {
        return With([&](Tween& t) { t.SetTimeScale(scale); });
    }
    TweenHandle& SetRelative(bool relative = true) {
        return With([&](Tween& t) { t.SetRelative(relative); });
    }
    TweenHandle& From(bool relative = false) {
        return With([&](Tween& t) { t.From(relative); });
    }

    // A tween holds one callback per event, so a second call replaces the first. On an inactive
    // tween the callback is simply dropped.
    TweenHandle& OnStart(Callback c) {
        return With([&](Tween& t) { t.OnStart(std::move(c)); });
    }
    TweenHandle& OnUpdate(Callback c) {
        return With([&](Tween& t) { t.OnUpdate(std::move(c)); });
    }
    TweenHandle& OnStepComplete(Callback c) {
        return With([&](Tween& t) { t.OnStepComplete(std::move(c)); });
    }
    TweenHandle& OnComplete(Callback c) {
        return With([&](Tween& t) { t.OnComplete(std::move(c)); });
    }
    TweenHandle& OnKill(Callback c) {
        return With([&](Tween& t) { t.OnKill(std::move(c)); });
    }

    TweenHandle& Play() {
        return With([](Tween& t) { t.Play(); });
    }
    TweenHandle& Pause() {
        return With([](Tween& t) { t.Pause(); });
    }
    TweenHandle& TogglePause() {
        return With([](Tween& t) { t.TogglePause(); });
    }
    TweenHandle& Restart(bool includeDelay = true) {
        return With([&](Tween& t) { t.Restart(includeDelay); });
    }
    TweenHandle& Rewind(bool includeDelay = true) {
        return With([&](Tween& t) { t.Rewind(includeDelay); });
    }
    TweenHandle& Goto(double seconds, bool andPlay = false) {
        return With([&](Tween& t) { t.Goto(seconds, andPlay); });
    }
    void Complete() {
        With([](Tween& t) { t.Complete(); });
    }
    void Kill(bool complete = false) {
        With([&](Tween& t) { t.Kill(complete); });
    }

    bool IsPlaying() const { return Get() && Get()->IsPlaying(); }
    // Needs the tween to be still active: with auto-kill, which is on by default, a finished tween
    // is killed and this reads false.
    bool IsComplete() const { return Get() && Get()->IsComplete(); }
    double Duration(bool includeLoops = true) const { return Get() ? Get()->Duration(includeLoops) : 0.0; }
    // Zero can mean either no progress yet or no tween; IsActive tells the two apart.
    double Elapsed(bool includeLoops = true) const { return Get() ? Get()->Elapsed(includeLoops) : 0.0; }
    int CompletedLoops() const { return Get() ? Get()->CompletedLoops() : 0; }

protected:
    // `f` runs before With returns, which is why the lambdas above may capture their arguments by
    // reference.
    template <class F>
    TweenHandle& With(F&& f) {
        if (Tween* t = Get()) f(*t);
        return *this;
    }

private:
    // Weak, so a handle captured in one of the tween's own callbacks makes no ownership cycle.
    std::weak_ptr<Tween> tween_;
};

}  // namespace engine
