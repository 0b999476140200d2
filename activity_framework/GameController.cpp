/*
 * Steps a scene through its list of phases, ending the current one before starting the next.
 * Pausing and resuming only hide and show phase objects, leaving the position in the list alone.
 */
#include "activity_framework/GameController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace com::Merrowin::Core {

void GameController::ActivateNextPhase() {
    if (Phase* current = currentPhase.Get()) current->EndPhase();
    if (phases.empty()) {
        // Nothing to wrap round to; a modulo by zero would be undefined.
        engine::Log::Error("GameController: no phases to activate");
        currentPhase = nullptr;
        return;
    }
    // The index starts at -1, so the first call gives 0; with three phases it then runs 1, 2 and
    // back to 0.
    phaseIndex_ = static_cast<std::int16_t>((phaseIndex_ + 1) % static_cast<int>(phases.size()));
    currentPhase = phases[static_cast<std::size_t>(phaseIndex_)];
    if (Phase* next = currentPhase.Get()) {
        next->StartPhase();
    } else {
        // The index has already moved on, so the next call tries the phase after the missing one.
        engine::Log::Error("GameController: phase " + std::to_string(phaseIndex_) + " is missing");
    }
}

// Hides the objects without calling EndPhase, so a game's own ending work does not run and
// currentPhase is kept for PlayCurrentPhases.
void GameController::PauseCurrentPhases() {
    for (const auto& phase : phases) {
        if (phase) phase->GetGameObject()->SetActive(false);
    }
}

void GameController::PlayCurrentPhases() {
    if (phases.empty()) return;
    if (Phase* current = currentPhase.Get()) current->GetGameObject()->SetActive(true);
}

}  // namespace com::Merrowin::Core
