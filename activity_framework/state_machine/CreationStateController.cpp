/*
 * Turns the variant number held by the game controller into a running recipe. The number indexes
 * gameFlow, and that entry's steps go to PopulateStateMap, which enters the first one. The choice
 * must therefore be stored before InitStateMachine is called.
 */
#include "activity_framework/state_machine/CreationStateController.h"

#include <string>

#include "activity_framework/phases/GameController.h"
#include "engine/core/Log.h"

namespace com::Merrowin::Core::Example {

void CreationStateController::InitStateMachine() {
    const GameController* game = GameController::Instance();
    if (!game) {
        engine::Log::Error("CreationStateController: no game controller to take the chosen variant from");
        return;
    }
    const auto variant = game->SelectedItemId();
    // With 3 recipes, variants 0 to 2 pass; -1 and 3 are logged and no step is entered.
    if (variant < 0 || static_cast<std::size_t>(variant) >= gameFlow.size()) {
        engine::Log::Error("CreationStateController: variant " + std::to_string(variant) + " has no recipe (" +
                           std::to_string(gameFlow.size()) + " known)");
        return;
    }
    PopulateStateMap(gameFlow[static_cast<std::size_t>(variant)].states);
}

}  // namespace com::Merrowin::Core::Example
