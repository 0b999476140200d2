/*
 * Holds one world's tweens in a list and steps them from frame-phase hooks. Update picks the
 * scaled and unscaled step from the clock, and Advance moves each playing tween that is due. New
 * tweens enter through Add; calls by id or target go through ForEach. Tweens leave the list only
 * in the sweep at the end of Advance, so killed and nested ones can linger there and other code
 * has to skip them.
 */
#include "TweenManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

TweenManager& TweenManager::Of(World& world) { return world.Service<TweenManager>(); }

TweenManager::TweenManager(World& world) : world_(world) {
    hooks_.push_back(world.AddPhaseHook(FramePhase::Tweens, [this] { Update(UpdateMode::Normal); }));
    hooks_.push_back(world.AddPhaseHook(FramePhase::LateTweens, [this] { Update(UpdateMode::Late); }));
    hooks_.push_back(world.AddPhaseHook(FramePhase::FixedStep, [this] { Update(UpdateMode::Fixed); }));
}

TweenManager::~TweenManager() {
    // The hooks capture `this`, so they must be removed before the manager is gone, while the
    // world can still be called.
    for (World::HookId id : hooks_) world_.RemovePhaseHook(id);
}

TweenManager& TweenManager::Current() {
    World* world = World::Current();
    if (!world) {
        Log::Error("[tween] tweens need a world; none exists");
        std::abort();
    }
    return Of(*world);
}

TweenHandle TweenManager::Add(std::shared_ptr<Tween> tween) {
    tween->Manage(this);
    tweens_.push_back(tween);
    return TweenHandle(tween);
}

TweenHandle TweenManager::Adopt(std::shared_ptr<Tween> tween) {
    // A tween that already has a manager is in a list, and a second entry would advance it twice
    // per pass. A nested one is played by its sequence.
    if (!tween || tween->manager_ || tween->IsNested()) {
        Log::Warning("[tween] only a new tween can be handed to the manager");
        return {};
    }
    return Add(std::move(tween));
}

TweenHandle TweenManager::Text(TextTween::Getter getter, TextTween::Setter setter, std::string end, double duration) {
    return Add(std::make_shared<TextTween>(std::move(getter), std::move(setter), std::move(end), duration));
}

SequenceHandle TweenManager::CreateSequence() {
    auto sequence = std::make_shared<Sequence>();
    Add(sequence);
    return SequenceHandle(sequence);
}

TweenHandle TweenManager::DelayedCall(double delay, Callback call, bool independentOfTimeScale) {
    auto sequence = std::make_shared<Sequence>();
    // The wait is the sequence's own length and the call is its OnComplete: completing it early
    // runs the call, while a plain kill drops it.
    sequence->AppendInterval(delay);
    sequence->OnComplete(std::move(call));
    sequence->SetUpdate(UpdateMode::Normal, independentOfTimeScale);
    return Add(sequence);
}

TweenHandle TweenManager::DelayedCall(double delay, const Object& owner, Callback call, bool independentOfTimeScale) {
    return DelayedCall(delay, std::move(call), independentOfTimeScale).SetTarget(&owner);
}

void TweenManager::Update(UpdateMode mode) {
    const Clock& clock = world_.GetClock();
    const double timeScale = clock.TimeScale();
    if (mode == UpdateMode::Fixed) {
        const double step = clock.FixedDeltaTime();
        // Converts the step to unscaled time: at time scale 0.5 a step of 0.02 s takes 0.04 s
        // unscaled, so independent tweens get 0.04. The test avoids dividing by zero.
        Advance(mode, step, timeScale > 0.0 ? step / timeScale : step, false);
    } else {
        // Only the Normal pass takes in the independent fixed tweens while time stands still; if
        // Late did too, they would advance twice a frame.
        Advance(mode, clock.DeltaTime(), clock.UnscaledDeltaTime(), mode == UpdateMode::Normal && timeScale <= 0.0);
    }
}

void TweenManager::Advance(UpdateMode mode, double scaled, double unscaled, bool fixedIndependentToo) {
    // Tweens made by callbacks during this pass wait for the next one.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copied, not referenced: callbacks run by Advance may add tweens and reallocate the list.
        std::shared_ptr<Tween> tween = tweens_[i];
        if (!tween->IsPlaying() || tween->IsNested()) continue;
        const UpdateMode own = tween->GetUpdateMode();
        const bool due = own == mode || (fixedIndependentToo && own == UpdateMode::Fixed && tween->independent_);
        if (!due) continue;
        // Has to come before the tween advances, since rendering would call a setter that may
        // reach into the destroyed object.
        if (tween->TargetDestroyed()) {
            tween->KillSilently();
            continue;
        }
        tween->Advance((tween->independent_ ? unscaled : scaled) * tween->timeScale_);
    }
    // Erasing waits until the loop is over so that indices stay valid. Nested tweens go too, as
    // their sequence now plays them.
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t->Killed() || t->IsNested(); });
}

template <class Match, class Action>
int TweenManager::ForEach(Match match, Action action) {
    // Actions run callbacks, which may add tweens: work on a snapshot.
    std::vector<std::shared_ptr<Tween>> hits;
    for (const auto& tween : tweens_) {
        if (!tween->Killed() && !tween->IsNested() && match(*tween)) hits.push_back(tween);
    }
    for (const auto& tween : hits) {
        // Checked again because a callback of an earlier hit may have killed this one; it still
        // counts in the result.
        if (!tween->Killed()) action(*tween);
    }
    return static_cast<int>(hits.size());
}

template <class Match>
bool TweenManager::Any(Match match, bool onlyPlaying) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const std::shared_ptr<Tween>& t) {
        // Advance skips paused tweens before it looks at their target, so one with a destroyed
        // target can still be listed unkilled and is filtered out here.
        return !t->IsNested() && t->IsBusy() && !t->TargetDestroyed() && (!onlyPlaying || t->IsPlaying()) && match(*t);
    });
}

namespace {
auto ById(std::string_view id) {
    // An empty id matches nothing; otherwise it would hit every tween without a string id.
    return [id](const Tween& t) { return !id.empty() && t.StringId() == id; };
}
auto ByIntId(int id) {
    // A tween without an int id holds an empty optional, which equals no number, so 0 is a usable
    // id.
    return [id](const Tween& t) { return t.IntId() == id; };
}
auto ByTarget(const void* target) {
    return [target](const Tween& t) { return t.HasTarget(target); };
}
}  // namespace

int TweenManager::Kill(std::string_view id, bool complete) {
    return ForEach(ById(id), [complete](Tween& t) { t.Kill(complete); });
}
int TweenManager::Kill(int id, bool complete) {
    return ForEach(ByIntId(id), [complete](Tween& t) { t.Kill(complete); });
}
int TweenManager::KillTarget(const void* target, bool complete) {
    return ForEach(ByTarget(target), [complete](Tween& t) { t.Kill(complete); });
}
int TweenManager::KillAll(bool complete) {
    return ForEach([](const Tween&) { return true; }, [complete](Tween& t) { t.Kill(complete); });
}
int TweenManager::Pause(std::string_view id) {
    return ForEach(ById(id), [](Tween& t) { t.Pause(); });
}
int TweenManager::Play(std::string_view id) {
    return ForEach(ById(id), [](Tween& t) { t.Play(); });
}
int TweenManager::Restart(std::string_view id) {
    // ForEach does not filter out completed tweens, so one kept with auto-kill off can be
    // restarted by id.
    return ForEach(ById(id), [](Tween& t) { t.Restart(); });
}
int TweenManager::Complete(std::string_view id) {
    return ForEach(ById(id), [](Tween& t) { t.Complete(); });
}
int TweenManager::PauseTarget(const void* target) {
    return ForEach(ByTarget(target), [](Tween& t) { t.Pause(); });
}
int TweenManager::PlayTarget(const void* target) {
    return ForEach(ByTarget(target), [](Tween& t) { t.Play(); });
}
int TweenManager::CompleteTarget(const void* target) {
    return ForEach(ByTarget(target), [](Tween& t) { t.Complete(); });
}

bool TweenManager::IsTweening(std::string_view id, bool onlyPlaying) const { return Any(ById(id), onlyPlaying); }
bool TweenManager::IsTweening(int id, bool onlyPlaying) const { return Any(ByIntId(id), onlyPlaying); }
bool TweenManager::IsTweeningTarget(const void* target, bool onlyPlaying) const {
    return Any(ByTarget(target), onlyPlaying);
}

// Includes completed tweens that are still alive, which IsTweeningTarget leaves out.
std::vector<TweenHandle> TweenManager::TweensOf(const void* target) const {
    std::vector<TweenHandle> out;
    for (const auto& tween : tweens_) {
        if (!tween->Killed() && !tween->IsNested() && tween->HasTarget(target)) out.emplace_back(tween);
    }
    return out;
}

// Counts instead of taking the list's size, which may include tweens waiting for the sweep. Paused
// and completed ones count as active.
std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
        return !t->Killed() && !t->IsNested() && !t->TargetDestroyed();
    }));
}

}  // namespace engine
