/*
 * Plays the clips of a controller's states and moves between the states by parameters. Update
 * passes the frame time to Advance, which moves time_ on, shows the pose, tells the listeners of
 * events and of the end, and last tries a transition. SetController, Play and transitions start a
 * state through Enter, which resets the playback fields together. state_ is a plain pointer got
 * from controller_, so it must not outlive that controller. time_ is not wrapped and runs on past
 * the clip's end; loop passes, exit times and the finish check rely on that.
 */
#include "Animator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// CurrentStateName returns a reference, so the empty name has to outlive the call.
const std::string kNoState;

}  // namespace

// Copies the parameters with their default values, so each animator has its own and values set
// under an earlier controller are lost. A null controller leaves the animator idle, since Advance
// returns when there is no state.
void Animator::SetController(AnimatorControllerPtr controller) {
    controller_ = std::move(controller);
    parameters_.clear();
    state_ = nullptr;
    if (!controller_) return;
    for (const auto& p : controller_->AllParameters()) parameters_.push_back({p.name, p.type, p.defaultValue});
    Enter(controller_->DefaultState(), 0.0);
}

Animator::Parameter* Animator::FindParameter(std::string_view name) {
    for (auto& p : parameters_) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

const Animator::Parameter* Animator::FindParameter(std::string_view name) const {
    return const_cast<Animator*>(this)->FindParameter(name);
}

// The setters come through here, and an unknown name is logged once per animator instead of every
// frame. The getters use FindParameter and stay silent. The prefix in `what` keeps parameters,
// states and tracks of the same name apart in reported_.
Animator::Parameter* Animator::ParameterForWrite(std::string_view name) {
    if (Parameter* p = FindParameter(name)) return p;
    const std::string what = "parameter:" + std::string(name);
    if (std::find(reported_.begin(), reported_.end(), what) == reported_.end()) {
        reported_.push_back(what);
        Log::Warning("Animator on '" + Name() + "': parameter '" + std::string(name) + "' does not exist");
    }
    return nullptr;
}

void Animator::SetTrigger(std::string_view name) {
    // Parameters of all types share one int. A trigger stays at 1 until a transition that names it
    // is taken or ResetTrigger is called, so it can be set before the state that waits for it is
    // reached.
    if (Parameter* p = ParameterForWrite(name)) p->value = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = ParameterForWrite(name)) p->value = 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = ParameterForWrite(name)) p->value = value ? 1 : 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Parameter* p = ParameterForWrite(name)) p->value = value;
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = FindParameter(name);
    return p && p->value != 0;
}

// An unknown name reads as 0, so a condition such as False, or Less with threshold 1, holds for a
// parameter that does not exist.
int Animator::GetInteger(std::string_view name) const {
    const Parameter* p = FindParameter(name);
    return p ? p->value : 0;
}

bool Animator::HasParameter(std::string_view name) const { return FindParameter(name) != nullptr; }

void Animator::Play(std::string_view stateName, double normalizedTime) {
    const AnimatorState* state = controller_ ? controller_->FindState(stateName) : nullptr;
    if (!state) {
        const std::string what = "state:" + std::string(stateName);
        if (std::find(reported_.begin(), reported_.end(), what) == reported_.end()) {
            reported_.push_back(what);
            Log::Warning("Animator on '" + Name() + "': no state '" + std::string(stateName) + "'");
        }
        return;
    }
    Enter(state, normalizedTime);
}

// Starts a state, also when it is the current one, which then plays again from the given point.
// Both the pose and onStateEntered come at once, without waiting for the next Update.
void Animator::Enter(const AnimatorState* state, double normalizedTime) {
    state_ = state;
    if (!state_) return;
    const double length = CurrentClipLength();
    time_ = std::max(0.0, normalizedTime) * length;
    // Events at the starting time fire with the first advance.
    eventsUpTo_ = time_ > 0.0 ? time_ - 1e-9 : -1.0;
    finishReported_ = false;
    ShowPose();
    onStateEntered.Invoke(state_->name);
}

void Animator::ShowPose() {
    if (!state_ || !state_->clip || !GetGameObject()) return;
    // No resolver is passed, so attachment tracks leave the sprite as it is. A warning is keyed by
    // clip and path, so several tracks on one missing object log a single line.
    state_->clip->Sample(*GetTransform(), time_, nullptr, [this](const AnimationTrack& track) {
        const std::string what = "track:" + state_->clip->Name() + "/" + track.Path();
        if (std::find(reported_.begin(), reported_.end(), what) == reported_.end()) {
            reported_.push_back(what);
            Log::Warning("Animator on '" + Name() + "': clip '" + state_->clip->Name() + "' animates '" + track.Path() +
                         "', which is missing or has no sprite renderer");
        }
    });
}

const std::string& Animator::CurrentStateName() const { return state_ ? state_->name : kNoState; }

bool Animator::IsInState(std::string_view name) const {
    // Also true for the name of the state's clip, so callers may ask by either name.
    return state_ && (state_->name == name || (state_->clip && state_->clip->Name() == name));
}

double Animator::CurrentClipLength() const { return state_ && state_->clip ? state_->clip->Length() : 0.0; }

// Counts passes for a looping clip: 5 s into a 2 s clip is 2.5. A state with no clip, or one of
// length 0, reads as 1, so it counts as finished at once and its plain transitions can be taken on
// the next Advance.
double Animator::NormalizedTime() const {
    const double length = CurrentClipLength();
    if (length <= 0.0) return state_ ? 1.0 : 0.0;
    return time_ / length;
}

bool Animator::CurrentStateFinished() const {
    return state_ && !(state_->clip && state_->clip->Loop()) && NormalizedTime() >= 1.0;
}

double Animator::ClipLength(std::string_view clipName) const {
    return controller_ ? controller_->ClipLength(clipName) : 0.0;
}

bool Animator::Holds(const AnimatorCondition& c) const {
    const int value = GetInteger(c.parameter);
    switch (c.mode) {
        case AnimatorConditionMode::Trigger:
        case AnimatorConditionMode::True:
            return value != 0;
        case AnimatorConditionMode::False:
            return value == 0;
        case AnimatorConditionMode::Greater:
            return value > c.threshold;
        case AnimatorConditionMode::Less:
            return value < c.threshold;
        case AnimatorConditionMode::Equals:
            return value == c.threshold;
        case AnimatorConditionMode::NotEqual:
            return value != c.threshold;
    }
    return false;
}

// Needs a current state, which Advance makes sure of before it calls TryTransitions.
bool Animator::Ready(const AnimatorTransition& t) const {
    const bool fromAny = t.from.empty();
    if (fromAny) {
        // Without this, a transition from any state whose conditions stay true would restart its
        // own target in each frame.
        if (!t.canTransitionToSelf && state_->name == t.to) return false;
    } else if (t.from != state_->name) {
        return false;
    }
    std::optional<double> exitTime = t.exitTime;
    // A transition with neither conditions nor exit time waits for the end of the clip; otherwise
    // it would leave the state on the first frame. An exit time of 0.75 on a 2 s clip is met from
    // 1.5 s on.
    if (!exitTime && t.conditions.empty()) exitTime = 1.0;
    if (exitTime && NormalizedTime() < *exitTime) return false;
    return std::all_of(t.conditions.begin(), t.conditions.end(),
                       [this](const AnimatorCondition& c) { return Holds(c); });
}

bool Animator::TryTransitions() {
    const AnimatorTransition* taken = nullptr;
    // Transitions from any state are tried first, then those of the current state. Within each
    // group the first ready one in the controller's order wins, so that order is a priority.
    for (const bool anyPass : {true, false}) {
        for (const auto& t : controller_->transitions) {
            if (t.from.empty() == anyPass && Ready(t)) {
                taken = &t;
                break;
            }
        }
        if (taken) break;
    }
    if (!taken) return false;
    const AnimatorState* next = controller_->FindState(taken->to);
    for (const auto& c : taken->conditions) {
        // Uses up the triggers of the transition taken and no others; a trigger named by one that
        // lost stays set for later. This comes before Enter, so a listener of onStateEntered that
        // sets the trigger again is not undone.
        if (c.mode == AnimatorConditionMode::Trigger) ResetTrigger(c.parameter);
    }
    if (!next) {
        Play(taken->to);  // logs the missing state once
        return false;
    }
    // The new state starts at 0: time by which the old one overran is not carried over.
    Enter(next, 0.0);
    return true;
}

void Animator::Advance(double seconds) {
    if (!controller_ || !state_) return;
    const double step = seconds * speed_ * state_->speed;
    // A negative step is ignored, so clips do not run backwards. With a zero step the rest still
    // runs, and a trigger can change the state while time stands still.
    if (step > 0.0) time_ += step;
    const AnimatorState* playing = state_;
    // A listener may destroy the animator's object at once (an effect that ends with its clip).
    const Ref<Animator> self(this);
    if (state_->clip) {
        std::vector<std::string> passed;
        state_->clip->EventsPassed(eventsUpTo_, time_, passed);
        // Moved on before the listeners run, because one that calls Play makes Enter set the mark
        // anew, and a later write here would spoil it. The pose is also shown first, so listeners
        // find the object as it is at this time.
        eventsUpTo_ = std::max(eventsUpTo_, time_);
        ShowPose();
        for (const auto& name : passed) {
            if (auto it = clipEvents_.find(name); it != clipEvents_.end()) it->second.Invoke();
            if (!self) return;
            onAnyClipEvent.Invoke(name);
            if (!self || state_ != playing) return;  // a listener moved the animator on
        }
    }
    if (!finishReported_ && CurrentStateFinished()) {
        // Set before the call for the same reason: a listener that plays the state again has Enter
        // clear the flag, and the next end is reported too.
        finishReported_ = true;
        onStateFinished.Invoke(state_->name);
        if (!self || state_ != playing) return;
    }
    // Comes last, so the events and the end of the old state are reported before it is left. At
    // most one transition is taken per Advance.
    TryTransitions();
}

void Animator::Update() {
    const Clock& clock = GetWorld().GetClock();
    Advance(useUnscaledTime ? clock.UnscaledDeltaTime() : clock.DeltaTime());
}

}  // namespace engine
