/*
 * Steps a GameController through its phases and checks which phase is current, which phase objects
 * are active and how often the phases were started and ended. The fixture puts a controller on a
 * root object with recording phases as children, and lists those phases in the controller's own
 * order, so an index means the same phase in both lists. The tests step through a full round, step
 * with an empty list, and pause and play.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "WorldTest.h"
#include "activity_framework/GameController.h"

namespace {

using com::Merrowin::Core::GameController;
using com::Merrowin::Core::Phase;

// A phase that records its starts and ends.
class RecordingPhase : public Phase {
public:
    void StartPhase() override {
        // The base call still runs, so counting is added to the real behaviour and does not
        // replace it.
        Phase::StartPhase();
        ++starts;
    }
    void EndPhase() override {
        Phase::EndPhase();
        ++ends;
    }
    int starts = 0;
    int ends = 0;
};

class GameControllerTest : public testsupport::WorldTest {
public:
    GameController* Make(int phaseCount) {
        auto* root = engine::GameObject::Create("Game");
        auto* controller = root->AddComponent<GameController>();
        for (int n = 0; n < phaseCount; ++n) {
            auto* phase = engine::GameObject::Create("Phase" + std::to_string(n), root->GetTransform())
                              ->AddComponent<RecordingPhase>();
            phases.push_back(phase);
            controller->phases.push_back(phase);
        }
        return controller;
    }
    std::vector<RecordingPhase*> phases;
};

TEST_F(GameControllerTest, ActivateNextPhaseRunsThePhasesInOrderAndWrapsRound) {
    GameController* controller = Make(3);
    EXPECT_EQ(controller->PhaseIndex(), -1);
    // Three phases and five steps from -1: the fourth step goes from 2 back to 0.
    const int expected[] = {0, 1, 2, 0, 1};
    for (int index : expected) {
        controller->ActivateNextPhase();
        EXPECT_EQ(controller->PhaseIndex(), index);
        EXPECT_EQ(controller->currentPhase.Get(), phases[index]);
        EXPECT_TRUE(phases[index]->GetGameObject()->ActiveSelf());
    }
    // Phase 0 is entered at steps 1 and 4 and left at steps 2 and 5. Phase 2 is entered at step 3
    // and left at step 4, hence one end.
    EXPECT_EQ(phases[0]->starts, 2);
    EXPECT_EQ(phases[0]->ends, 2);
    EXPECT_EQ(phases[2]->ends, 1);
    EXPECT_FALSE(phases[0]->GetGameObject()->ActiveSelf()) << "the phase left is ended";
}

TEST_F(GameControllerTest, ActivateNextPhaseWithoutPhasesEndsTheCurrentOneAndLogs) {
    testsupport::LogCapture log;
    GameController* controller = Make(0);
    auto* running = engine::GameObject::Create("Running")->AddComponent<RecordingPhase>();
    // Set by hand, because a controller without phases cannot reach a current one by stepping.
    controller->currentPhase = running;
    controller->ActivateNextPhase();
    EXPECT_EQ(running->ends, 1);
    EXPECT_FALSE(running->GetGameObject()->ActiveSelf());
    EXPECT_EQ(controller->PhaseIndex(), -1);
    EXPECT_FALSE(controller->currentPhase);
    EXPECT_TRUE(log.Contains("no phases"));
}

TEST_F(GameControllerTest, PauseHidesEveryPhaseAndPlayShowsOnlyTheCurrent) {
    GameController* controller = Make(3);
    // Two steps from -1 make phase 1 current, so Play has to pick one that is neither first nor
    // last.
    controller->ActivateNextPhase();
    controller->ActivateNextPhase();
    controller->PauseCurrentPhases();
    for (auto* phase : phases) EXPECT_FALSE(phase->GetGameObject()->ActiveSelf());
    controller->PlayCurrentPhases();
    EXPECT_FALSE(phases[0]->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(phases[1]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(phases[2]->GetGameObject()->ActiveSelf());
}

}  // namespace
