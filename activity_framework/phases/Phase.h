#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace com::Merrowin::Core {

class GameController;
class StateMachine;

// One step of a game (making, decorating, result ...). Its scene object is shown while it runs; games
// override the hooks for their own work and call the base in them.
class Phase : public engine::Component {
public:
    engine::Ref<GameController> gameController;
    // Set in the scene for phases that run a state machine.
    engine::Ref<StateMachine> stateController;

    virtual void Init(GameController* controller);
    virtual void StartPhase();
    virtual void EndPhase();
};

}  // namespace com::Merrowin::Core
