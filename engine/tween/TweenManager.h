#pragma once

// Tweens: values moved over time along an easing, sequences of them, and delayed calls.
//
// What it does: tweens of any value through a getter and a setter (numbers, and any kind with x/y/z/w or
// r/g/b/a members, see TweenTraits), punch, shake, jump, path and letter-by-letter text tweens,
// sequences (append, join, insert, intervals, callbacks), loops (restart, yoyo, incremental; endless
// with -1) with start and per-loop delays, the full easing set (Ease.h; the default is OutQuad) and
// custom curves, ids and targets for kill, pause, play, restart, rewind, complete. Each world has one
// manager (a world service) that advances its tweens in the frame's tween phases: Normal after the
// delayed calls, Late after LateUpdate, Fixed in each fixed step.
// What it does not: it knows no transforms, images or sounds itself; the shortcut layers that tween
// them pass getters and setters and set the component as the target. Tween components placed on
// objects live in TweenComponent.
// Switches: per tween only (update mode, time-scale independence, auto-kill); nothing global.
//
// Time: scaled tweens follow the clock's delta time, independent ones its unscaled delta time. A tween
// is first advanced in the first tween phase after it is made, by that frame's whole delta, so one made
// before frame 1 with 0.5 s completes on frame 30 of the simulated 60 fps clock; a zero-length tween
// completes in that first update. Fixed tweens that are independent of the time scale go on in the
// Normal phase while the time scale is 0, since no fixed step runs then.
//
// Targets: a tween whose target is an engine object dies silently (no OnKill either) once the object is
// destroyed, before its setter could touch it again.

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "JumpTween.h"
#include "PathTween.h"
#include "PunchTween.h"
#include "Sequence.h"
#include "SequenceHandle.h"
#include "ShakeTween.h"
#include "TextTween.h"
#include "TweenHandle.h"
#include "ValueTween.h"
#include "engine/core/WorldHookId.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace engine {

class TweenManager {
public:
    using Callback = Tween::Callback;
    template <class T>
    using Getter = std::type_identity_t<std::function<T()>>;
    template <class T>
    using Setter = std::type_identity_t<std::function<void(const T&)>>;

    explicit TweenManager(World& world);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager& Of(World& world);
    // The current world's manager (there must be a world).
    static TweenManager& Current();

    // From the current value to `end` in `duration` seconds.
    template <class T>
    TweenHandle To(Getter<T> getter, Setter<T> setter, const T& end, double duration) {
        return Add(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
    }
    // A member property of an object (alpha, volume, a position), with the object as the target.
    template <class C, class Get, class Set, class T>
    TweenHandle ToProperty(C* target, Get get, Set set, const T& end, double duration) {
        auto handle = To<T>([target, get] { return static_cast<T>(std::invoke(get, *target)); },
                            [target, set](const T& v) { std::invoke(set, *target, v); }, end, duration);
        handle.SetTarget(target);
        return handle;
    }
    template <class T>
    TweenHandle Punch(Getter<T> getter, Setter<T> setter, const T& punch, double duration, int vibrato = 10,
                      double elasticity = 1.0) {
        return Add(std::make_shared<PunchTween<T>>(std::move(getter), std::move(setter), punch, duration, vibrato,
                                                   elasticity));
    }
    template <class T>
    TweenHandle Shake(Getter<T> getter, Setter<T> setter, double duration, const T& strength, int vibrato = 10,
                      double randomness = 90.0, bool fadeOut = true) {
        return Add(std::make_shared<ShakeTween<T>>(std::move(getter), std::move(setter), duration, strength, vibrato,
                                                   randomness, fadeOut, NextSeed()));
    }
    template <class T>
    TweenHandle Jump(Getter<T> getter, Setter<T> setter, const T& end, const T& up, double power, int jumps,
                     double duration) {
        return Add(
            std::make_shared<JumpTween<T>>(std::move(getter), std::move(setter), end, up, power, jumps, duration));
    }
    template <class T>
    TweenHandle Path(Getter<T> getter, Setter<T> setter, std::vector<T> waypoints, double duration,
                     PathKind kind = PathKind::Linear, int resolution = 10) {
        return Add(std::make_shared<PathTween<T>>(std::move(getter), std::move(setter), std::move(waypoints), duration,
                                                  kind, resolution));
    }
    // Takes over a tween made elsewhere (a shortcut's own tween kind); it must not be managed yet.
    TweenHandle Adopt(std::shared_ptr<Tween> tween);
    TweenHandle Text(TextTween::Getter getter, TextTween::Setter setter, std::string end, double duration);
    SequenceHandle CreateSequence();
    // `call` after `delay` seconds (a tween without a value: it can be killed, paused, given an id).
    TweenHandle DelayedCall(double delay, Callback call, bool independentOfTimeScale = false);
    // The same with `owner` as its target: a continuation that would reach into an object that is gone
    // (a scene left meanwhile) is dropped with it and never runs.
    TweenHandle DelayedCall(double delay, const Object& owner, Callback call, bool independentOfTimeScale = false);

    // By id or target; each returns how many top-level tweens it reached.
    int Kill(std::string_view id, bool complete = false);
    int Kill(int id, bool complete = false);
    int KillTarget(const void* target, bool complete = false);
    int KillAll(bool complete = false);
    int Pause(std::string_view id);
    int Play(std::string_view id);
    int Restart(std::string_view id);
    int Complete(std::string_view id);
    int PauseTarget(const void* target);
    int PlayTarget(const void* target);
    int CompleteTarget(const void* target);
    // Alive and not yet done (paused counts unless `onlyPlaying`).
    bool IsTweening(std::string_view id, bool onlyPlaying = false) const;
    bool IsTweening(int id, bool onlyPlaying = false) const;
    bool IsTweeningTarget(const void* target, bool onlyPlaying = false) const;
    std::vector<TweenHandle> TweensOf(const void* target) const;
    std::size_t ActiveCount() const;

    // Shakes draw from this; tests and replays set it.
    void SetRandomSeed(std::uint32_t seed) { random_.seed(seed); }

private:
    TweenHandle Add(std::shared_ptr<Tween> tween);
    std::uint32_t NextSeed() { return static_cast<std::uint32_t>(random_()); }
    void Update(UpdateMode mode);
    void Advance(UpdateMode mode, double scaled, double unscaled, bool fixedIndependentToo);
    template <class Match, class Action>
    int ForEach(Match match, Action action);
    template <class Match>
    bool Any(Match match, bool onlyPlaying) const;

    World& world_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<WorldHookId> hooks_;
    std::mt19937 random_{0x5eed};
};

}  // namespace engine
