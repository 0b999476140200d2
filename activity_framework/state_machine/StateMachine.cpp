/*
 * Walks a list of steps. PopulateStateMap enters the first, CanTransit tests a dropped item
 * against the current one, and ChengeToNextState enters the step held in NextState, then looks up
 * the one after it. CanTransit only answers and runs a hook; moving on is a separate call.
 */
#include "activity_framework/state_machine/StateMachine.h"

#include "engine/core/Log.h"

namespace com::Merrowin::Core {

void StateMachine::SetState(com::Merrowin::Core::State* step) {
    PreviousState = State;
    // The old step ends while State still points to it; the new one starts with State already
    // switched.
    if (auto* previous = PreviousState.Get()) previous->OnChangeState();
    State = step;
    if (step) {
        step->OnStateStart();
        // Read after the start: a step may pick its element there.
        ItemElement = step->element;
    }
}

void StateMachine::PopulateStateMap(const std::vector<engine::Ref<com::Merrowin::Core::State>>& list) {
    states = list;
    SetState(states.empty() ? nullptr : states.front().Get());
    // SetState leaves NextState alone, so the second step is lined up here.
    if (states.size() > 1) NextState = states[1];
}

bool StateMachine::CanTransit(const std::string& itemName) {
    com::Merrowin::Core::State* current = State.Get();
    if (!current) {
        engine::Log::Error("StateMachine: a drop of \"" + itemName + "\" with no current step is refused");
        return false;
    }
    // A step without an element accepts any item.
    if (const Element* expected = ItemElement.Get(); expected && expected->elementName != itemName) {
        current->OnWrongDrag();
        return false;
    }
    current->OnRightDrag();
    return true;
}

void StateMachine::ChengeToNextState() {
    SetState(NextState.Get());
    FindNextState();
}

// Finds the current step by stateName, the first match counting. With steps A, B, C and B current,
// NextState becomes C; with C current it becomes null, and the next change leaves no current step.
void StateMachine::FindNextState() {
    if (states.empty()) return;
    const com::Merrowin::Core::State* current = State.Get();
    if (!current) {
        NextState = nullptr;
        engine::Log::AppInfo("Current state is the last state");
        return;
    }
    for (std::size_t i = 0; i < states.size(); ++i) {
        const com::Merrowin::Core::State* step = states[i].Get();
        if (!step || step->stateName != current->stateName) continue;
        if (i + 1 < states.size()) {
            NextState = states[i + 1];
            ItemElement = step->element;
        } else {
            NextState = nullptr;
            engine::Log::AppInfo("Reached Last State");
        }
        return;
    }
}

}  // namespace com::Merrowin::Core
