/*
 * Gives a step its game controller, either at construction or, when none was given, from the live
 * instance as the step begins.
 */
#include "activity_framework/state_machine/State.h"

#include <utility>

#include "activity_framework/phases/GameController.h"

namespace com::Merrowin::Core {

State::State(com::Merrowin::Core::GameController* controller, std::string name)
    : GameController(controller), stateName(std::move(name)) {}

void State::OnStateStart() {
    if (!GameController) GameController = com::Merrowin::Core::GameController::Instance();
}

}  // namespace com::Merrowin::Core
