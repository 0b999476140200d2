/*
 * Ties a phase to its own game object; an override that leaves out the base call must switch the
 * object itself.
 */
#include "activity_framework/Phase.h"

#include "engine/core/GameObject.h"

namespace com::Merrowin::Core {

void Phase::StartPhase() { GetGameObject()->SetActive(true); }

void Phase::EndPhase() { GetGameObject()->SetActive(false); }

}  // namespace com::Merrowin::Core
