#pragma once

#include "activity_framework/phases/Phase.h"

namespace Merrowin::Common {

// The common base of the games' result phases. Starting it marks the game as finished once, by a
// preference named after the scene; while that key exists the game opens with its tutorial off.
class ResultPhase : public com::Merrowin::Core::Phase {
public:
    static constexpr int kFinishedValue = 1;

    void StartPhase() override;
    // Writes the active scene's finished key unless it is there; the games whose own back handling
    // finishes them write it the same way.
    static void MarkSceneFinished();
};

}  // namespace Merrowin::Common
