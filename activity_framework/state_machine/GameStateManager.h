#pragma once

#include "activity_framework/state_machine/StateMachine.h"

// The state machine a game controller holds for its ingredient steps.
class GameStateManager : public com::Merrowin::Core::StateMachine {};
