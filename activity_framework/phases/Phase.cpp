/*
 * Shows the phase's scene object on start and hides it on end; overrides that skip the base lose
 * this switch.
 */
#include "activity_framework/phases/Phase.h"

#include "activity_framework/phases/GameController.h"
#include "engine/core/GameObject.h"

namespace com::Merrowin::Core {

void Phase::Init(GameController* controller) { gameController = controller; }

void Phase::StartPhase() { GetGameObject()->SetActive(true); }

void Phase::EndPhase() { GetGameObject()->SetActive(false); }

}  // namespace com::Merrowin::Core
