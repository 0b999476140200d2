#pragma once

#include <cstdint>
#include <vector>

#include "activity_framework/Phase.h"
#include "engine/core/Ref.h"
#include "foundation/singletons/FabloBehaviourSingleton.h"

namespace com::Merrowin::Core {

// The controller of a game scene: runs its phases in order, wrapping round after the last.
class GameController : public FabloBehaviourSingleton<GameController> {
public:
    // A popup sets it while open; the controller's own back handling runs only while it is false.
    bool isBackDisable = false;
    engine::Ref<Phase> currentPhase;
    // Set in the scene, in playing order.
    std::vector<engine::Ref<Phase>> phases;

    std::int16_t PhaseIndex() const { return phaseIndex_; }
    // The variant the child chose in the selection phase.
    virtual std::int32_t SelectedItemId() const { return selectedItemId_; }
    virtual void SetSelectedItemId(std::int32_t id) { selectedItemId_ = id; }

    void ActivateNextPhase();
    void PauseCurrentPhases();
    void PlayCurrentPhases();

private:
    std::int16_t phaseIndex_ = -1;
    std::int32_t selectedItemId_ = 0;
};

}  // namespace com::Merrowin::Core
