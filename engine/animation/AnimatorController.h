#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AnimationClip.h"

namespace engine {

// What a condition asks of a parameter; the mode also gives the parameter's kind (trigger, bool or int).
enum class AnimatorConditionMode { Trigger, True, False, Greater, Less, Equals, NotEqual };
enum class AnimatorParameterType { Trigger, Bool, Int };

struct AnimatorCondition {
    std::string parameter{};
    AnimatorConditionMode mode = AnimatorConditionMode::Trigger;
    int threshold = 0;
};

struct AnimatorState {
    std::string name{};
    AnimationClipPtr clip{};  // none: the state holds whatever pose it found
    double speed = 1.0;
};

// From `from` (or from any state when `from` is empty) to `to` once every condition holds and, with an exit
// time, once the state's normalised time has reached it. A transition with neither leaves at the clip's end.
// Triggers its conditions use are consumed when it is taken. The switch is immediate (no cross-fade).
struct AnimatorTransition {
    std::string from{};
    std::string to{};
    std::vector<AnimatorCondition> conditions{};
    std::optional<double> exitTime{};
    bool canTransitionToSelf = false;  // for transitions from any state
};

struct AnimatorParameter {
    std::string name{};
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    int defaultValue = 0;  // bools: 0 or 1
};

// An animator's state graph as data: states with clips, transitions, and parameters with defaults.
// Parameters a condition names need not be listed: the condition's mode declares them.
class AnimatorController {
public:
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<AnimatorParameter> parameters;
    std::string defaultState;  // empty: the first state

    // A state by its name, else by its clip's name (scenes play states named like their clips).
    const AnimatorState* FindState(std::string_view name) const;
    const AnimatorState* DefaultState() const;
    // Every parameter: the listed ones, then those only conditions name.
    std::vector<AnimatorParameter> AllParameters() const;
    // Length of the named clip in seconds (0 when no state has it).
    double ClipLength(std::string_view clipName) const;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
