#pragma once

#include <vector>

#include "activity_framework/state_machine/Element.h"
#include "activity_framework/state_machine/StateMachine.h"
#include "engine/core/Ref.h"

namespace com::Merrowin::Core::Example {

// The making phase's state machine: the recipe of the variant the child chose.
class CreationStateController : public StateMachine {
public:
    // Set in the scene.
    std::vector<engine::Ref<Element>> elements;

    // Enters the first step of the chosen variant's recipe. A variant with no recipe (or no game
    // controller) is logged and leaves the machine as it was.
    void InitStateMachine();
};

}  // namespace com::Merrowin::Core::Example
