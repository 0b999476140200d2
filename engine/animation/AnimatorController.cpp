/*
 * Answers lookups over an animator's state graph by linear search in list order, so the first
 * match wins where names repeat. Nothing here changes the graph. The state pointers it hands out
 * point into the states vector and hold only while that vector stays unchanged.
 */
#include "AnimatorController.h"

#include <algorithm>

namespace engine {
namespace {

// Indexed by the numeric value of AnimatorConditionMode, so the entries must keep that enum's
// order and count.
constexpr AnimatorParameterType kTypeOfMode[] = {
    AnimatorParameterType::Trigger,  // Trigger
    AnimatorParameterType::Bool,     // True
    AnimatorParameterType::Bool,     // False
    AnimatorParameterType::Int,      // Greater
    AnimatorParameterType::Int,      // Less
    AnimatorParameterType::Int,      // Equals
    AnimatorParameterType::Int,      // NotEqual
};

}  // namespace

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    for (const auto& state : states) {
        if (state.name == name) return &state;
    }
    // Reached only when no state name matched, so a state's own name beats another state's clip
    // name.
    for (const auto& state : states) {
        if (state.clip && state.clip->Name() == name) return &state;
    }
    return nullptr;
}

const AnimatorState* AnimatorController::DefaultState() const {
    if (states.empty()) return nullptr;
    if (defaultState.empty()) return &states.front();
    const AnimatorState* state = FindState(defaultState);
    // An unknown default name falls back to the first state, so nullptr comes back only for a
    // graph without states.
    return state ? state : &states.front();
}

std::vector<AnimatorParameter> AnimatorController::AllParameters() const {
    std::vector<AnimatorParameter> all = parameters;
    for (const auto& transition : transitions) {
        for (const auto& condition : transition.conditions) {
            // The search covers entries added by this loop too: a parameter several conditions
            // name is added once, typed by the first one's mode, and a listed parameter keeps its
            // declared type.
            const bool known = std::any_of(all.begin(), all.end(),
                                           [&](const AnimatorParameter& p) { return p.name == condition.parameter; });
            if (!known) all.push_back({condition.parameter, kTypeOfMode[static_cast<int>(condition.mode)], 0});
        }
    }
    return all;
}

double AnimatorController::ClipLength(std::string_view clipName) const {
    for (const auto& state : states) {
        if (state.clip && state.clip->Name() == clipName) return state.clip->Length();
    }
    return 0.0;
}

}  // namespace engine
