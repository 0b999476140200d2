#pragma once

#include <vector>

#include "activity_framework/tutorial/TutorialController.h"
#include "arrangement_games/kids_music/KidsMusicTutorialData.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace com::Merrowin::KidsMusic {

class BaseMusicButton;

// The kids-music game's tutorial: the hand pulses on one random key at a time, only that key sounds, and
// after the sixth guided note every key is free.
class KidsMusicTutorialManager : public TutorialController {
public:
    static constexpr double kFirstStepDelay = 0.5;
    static constexpr int kGuidedSteps = 6;
    // Keys closer than this (squared) count as the one the hand is on.
    static constexpr float kSamePlaceSquared = 1e-10f;

    static inline engine::Ref<KidsMusicTutorialManager> instance;

    // Set in the scene: one entry per instrument, by instrument id.
    std::vector<KidsMusicTutorialData> tutorialDataList;
    KidsMusicTutorialData tutorialData;
    int tutorialCount = 0;

    // Starts over on the chosen instrument's keys; after `holdTime`, when the tutorial is on, its first step
    // follows kFirstStepDelay later. The caller runs it as a routine of this controller.
    engine::Routine RefreshDataTutorialData(double holdTime);
    // One guided note: the hand moves to a random key and every other key is locked; the step after the
    // last guided note unlocks them all and ends the tutorial.
    void StartNextStep();

protected:
    void AwakeChild() override { instance = this; }
    void OnDestroyChild() override { instance = nullptr; }

private:
    BaseMusicButton* ButtonOf(const engine::Ref<engine::Transform>& key) const;
};

}  // namespace com::Merrowin::KidsMusic
