#pragma once

#include <string>

#include "activity_framework/state_machine/Element.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace com::Merrowin::Core {

class GameController;

// One step of a recipe: the item it expects and what happens when it begins and ends. The games' steps
// derive from it and call the base OnStateStart first.
class State : public engine::Component {
public:
    State() = default;
    State(com::Merrowin::Core::GameController* controller, std::string name);

    // Taken from the scene's controller when the step begins, unless set.
    engine::Ref<com::Merrowin::Core::GameController> GameController;
    // Steps are matched by this name.
    std::string stateName;
    std::string stateId;
    // May be assigned by the step itself when it begins.
    engine::Ref<Element> element;
    // The final step of a recipe: leaving it moves the game on.
    bool isLastState = false;

    virtual void OnStateStart();
    virtual void OnChangeState() {}
    virtual void OnWrongDrag() {}
    virtual void OnRightDrag() {}
};

}  // namespace com::Merrowin::Core
