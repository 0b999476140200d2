#pragma once

// Animation: keyframed clips over an object's hierarchy, played by an Animator through a state graph
// (AnimatorController: states, transitions on triggers, bools and ints, exit times), a skeletal figure
// stand-in (SkeletalFigure: parts drawn from art-kit sprites, skins and mixed skins, layered tracks of
// named animations) and sprite flip-book animation (FrameAnimation).
//
// Clips key local position, rotation, scale, a sprite renderer's colour and sprite, a figure attachment
// and the active flag of objects found by path. What it does not do: blending or cross-fades between
// states (transitions switch at once), masks per layer, root motion, curves other than linear.
// It reads no switches; everything runs on the world's scaled time unless told to use unscaled time.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

// Plays an AnimatorController on its object each frame: advances the current state's clip by the
// frame's time times the speeds, writes its pose, hands passed clip events to their listeners, and takes
// at most one transition per frame (from any state first, then the current state's, in order).
class Animator : public Component {
public:
    Animator() = default;

    // Parameters go back to their defaults and the default state starts, its first pose shown at once.
    void SetController(AnimatorControllerPtr controller);
    const AnimatorControllerPtr& Controller() const { return controller_; }

    // Unknown names are ignored with one warning per name.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool IsTriggerSet(std::string_view name) const { return GetBool(name); }
    bool HasParameter(std::string_view name) const;

    // Starts the named state (or the state whose clip has that name) at a normalised time, showing its
    // pose at once. An unknown name changes nothing and logs once.
    void Play(std::string_view stateName, double normalizedTime = 0.0);

    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view name) const;
    // Seconds in the current state over its clip's length: past 1 once a held clip ended; a looping
    // clip counts its passes in the whole part.
    double NormalizedTime() const;
    double StateTime() const { return time_; }
    double CurrentClipLength() const;
    // A held (non-looping) clip of the current state has played to its end.
    bool CurrentStateFinished() const;
    double ClipLength(std::string_view clipName) const;

    double Speed() const { return speed_; }
    void SetSpeed(double speed) { speed_ = speed; }
    bool useUnscaledTime = false;

    // Listeners of one clip event name, called when a playing clip passes it.
    Event<>& OnClipEvent(const std::string& name) { return clipEvents_[name]; }
    // Every clip event, by name.
    Event<const std::string&> onAnyClipEvent;
    // A held clip reached its end (the state's name).
    Event<const std::string&> onStateFinished;
    // The animator switched state by a transition or Play (the new state's name).
    Event<const std::string&> onStateEntered;

    // Advances by `seconds` as a frame would (tests and editors step without the clock).
    void Advance(double seconds);

protected:
    void Update() override;

private:
    struct Parameter {
        std::string name;
        AnimatorParameterType type;
        int value;
    };

    Parameter* FindParameter(std::string_view name);
    const Parameter* FindParameter(std::string_view name) const;
    Parameter* ParameterForWrite(std::string_view name);
    void Enter(const AnimatorState* state, double normalizedTime);
    void ShowPose();
    bool Holds(const AnimatorCondition& condition) const;
    bool Ready(const AnimatorTransition& transition) const;
    bool TryTransitions();

    AnimatorControllerPtr controller_;
    const AnimatorState* state_ = nullptr;  // inside controller_
    std::vector<Parameter> parameters_;
    double time_ = 0.0;
    double eventsUpTo_ = -1.0;
    bool finishReported_ = false;
    double speed_ = 1.0;
    std::map<std::string, Event<>, std::less<>> clipEvents_;
    std::vector<std::string> reported_;  // names already warned about
};

}  // namespace engine
