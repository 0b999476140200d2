#pragma once

#include "activity_framework/state_machine/State.h"

// A step of a bakery recipe: it starts and leaves through the making phase's state machine and works on
// the element of its own object, whose name is the step's name.
class BakeryStep : public com::Merrowin::Core::State {
protected:
    // Takes the element of the step's own object and the step's name from it.
    Element* BindElement();
    engine::GameObject* ElementObject() const;
};
