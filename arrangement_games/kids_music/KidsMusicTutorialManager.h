#pragma once

#include "activity_framework/tutorial/TutorialController.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace com::Merrowin::KidsMusic {

// The kids-music game's tutorial. So far what the framework's tutorial check starts: the first step of the
// chosen instrument's hints after a hold.
class KidsMusicTutorialManager : public TutorialController {
public:
    static constexpr double kFirstStepDelay = 0.5;

    static inline engine::Ref<KidsMusicTutorialManager> instance;

    // Waits `holdTime` and, when the tutorial is on, starts its first step kFirstStepDelay later. The caller
    // runs it as a routine of this controller.
    engine::Routine RefreshDataTutorialData(double holdTime);

protected:
    void AwakeChild() override { instance = this; }
    void OnDestroyChild() override { instance = nullptr; }
};

}  // namespace com::Merrowin::KidsMusic
