/*
 * Checks a recipe that runs as a chain of steps: filling the machine enters the first step, each
 * change leaves the current one and enters its successor, and a drop is judged against the item
 * the current step expects. The steps write their hooks into a journal owned by the fixture, which
 * gives the order of calls across steps. The game controller's selected item decides which recipe
 * is entered, and problems are observed as log lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity_framework/state_machine/CreationStateController.h"
#include "activity_framework/phases/GameController.h"
#include "activity_framework/state_machine/StateMachine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/foundation/FoundationTest.h"
#include "tests/support/LogCapture.h"

namespace {

using com::Merrowin::Core::GameController;
using com::Merrowin::Core::State;
using com::Merrowin::Core::StateMachine;
using com::Merrowin::Core::Example::CreationStateController;

// A step that writes its hooks to a journal.
class RecordingState : public State {
public:
    // The first argument of the base is left null; a step gets its game controller when it begins.
    // The journal is held by reference and must outlive the step.
    RecordingState(std::vector<std::string>& journal, std::string name)
        : State(nullptr, std::move(name)), journal_(journal) {}

    void OnStateStart() override {
        // The base call is needed: it gives the step its game controller, which one of the tests
        // checks.
        State::OnStateStart();
        journal_.push_back(stateName + ".start");
    }
    // This hook and the two below do not call the base, so here a change or a drop leaves nothing
    // but its journal entry.
    void OnChangeState() override { journal_.push_back(stateName + ".change"); }
    void OnWrongDrag() override { journal_.push_back(stateName + ".wrong"); }
    void OnRightDrag() override { journal_.push_back(stateName + ".right"); }

private:
    std::vector<std::string>& journal_;
};

class StateMachineTest : public testsupport::FoundationTest {
public:
    StateMachineTest() {
        // A switch shared by all tests, so the destructor turns it off again.
        engine::Log::SetAppLogEnabled(true);
        game = engine::GameObject::Create("Game")->AddComponent<GameController>();
        machine = engine::GameObject::Create("Machine")->AddComponent<CreationStateController>();
    }
    ~StateMachineTest() override { engine::Log::SetAppLogEnabled(false); }

    // Without an element name the step's element stays empty, and such a step accepts any item.
    State* MakeStep(const std::string& name, const char* elementName = nullptr) {
        auto* state = engine::GameObject::Create(name)->AddComponent<RecordingState>(journal, name);
        if (elementName) state->element = engine::GameObject::Create(elementName)->AddComponent<Element>();
        return state;
    }

    std::vector<std::string> journal;
    GameController* game = nullptr;
    CreationStateController* machine = nullptr;
};

TEST_F(StateMachineTest, ThreeStepsRunInOrderAndTheLastOneIsLeftOnce) {
    testsupport::LogCapture log;
    State* flour = MakeStep("Flour", "Flour");
    State* butter = MakeStep("Butter", "Butter");
    State* oven = MakeStep("Oven");
    // Filling the machine also enters the first step, so "Flour.start" is in the journal before
    // any change is asked for.
    machine->PopulateStateMap({flour, butter, oven});
    EXPECT_EQ(machine->CurrentState(), flour);
    EXPECT_EQ(machine->NextState.Get(), butter);
    EXPECT_EQ(machine->CurrentElemet(), flour->element.Get());
    EXPECT_EQ(flour->GameController.Get(), game) << "taken from the scene's controller when the step begins";

    machine->ChengeToNextState();
    EXPECT_EQ(machine->CurrentState(), butter);
    EXPECT_EQ(machine->PreviousState.Get(), flour);
    EXPECT_EQ(machine->NextState.Get(), oven);

    // Entering the last step already finds no successor. That is logged, but the step itself runs
    // as usual.
    machine->ChengeToNextState();
    EXPECT_EQ(machine->CurrentState(), oven);
    EXPECT_EQ(machine->NextState.Get(), nullptr);
    EXPECT_TRUE(log.Contains("Reached Last State"));

    // A change on the last step still calls its change hook and then leaves the machine without a
    // current step.
    machine->ChengeToNextState();
    EXPECT_EQ(machine->CurrentState(), nullptr);
    EXPECT_TRUE(log.Contains("Current state is the last state"));
    // Each step has one start and one change, six entries in all. The third change adds
    // "Oven.change" with no start after it.
    const std::vector<std::string> expected{"Flour.start",   "Flour.change", "Butter.start",
                                            "Butter.change", "Oven.start",   "Oven.change"};
    EXPECT_EQ(journal, expected);
}

TEST_F(StateMachineTest, ADropIsAcceptedOnlyByTheExactName) {
    struct Case {
        const char* dropped;
        bool accepted;
    };
    // The comparison is exact: another case, a trailing space or an empty name is refused.
    const Case cases[] = {{"Flour", true}, {"Butter", false}, {"flour", false}, {"Flour ", false}, {"", false}};
    machine->PopulateStateMap({MakeStep("Flour", "Flour")});
    for (const Case& c : cases) {
        // An accepted drop does not move the machine on, so the later names are still judged by
        // the Flour step. Clearing removes its start entry and those of earlier cases.
        journal.clear();
        EXPECT_EQ(machine->CanTransit(c.dropped), c.accepted) << c.dropped;
        ASSERT_EQ(journal.size(), 1u);
        EXPECT_EQ(journal[0], c.accepted ? "Flour.right" : "Flour.wrong") << c.dropped;
    }
}

TEST_F(StateMachineTest, AStepWithoutAnElementAcceptsAnyItem) {
    machine->PopulateStateMap({MakeStep("Mix")});
    journal.clear();
    EXPECT_TRUE(machine->CanTransit("Anything"));
    EXPECT_EQ(journal, std::vector<std::string>{"Mix.right"});
}

TEST_F(StateMachineTest, ADropAfterTheRecipeEndedIsRefusedWithOneLogLine) {
    machine->PopulateStateMap({MakeStep("Flour", "Flour")});
    machine->ChengeToNextState();  // the only step: leaves it
    ASSERT_EQ(machine->CurrentState(), nullptr);
    // Since the expected item is still Flour, the name alone would match. The refusal below
    // therefore comes from the missing step, and no hook of the step left behind is called.
    ASSERT_NE(machine->CurrentElemet(), nullptr) << "the expected item is kept";
    testsupport::LogCapture log;
    journal.clear();
    EXPECT_FALSE(machine->CanTransit("Flour"));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(StateMachineTest, TwoStepsOfOneNameResolveToTheStepAfterTheFirst) {
    State* first = MakeStep("Stir");
    State* middle = MakeStep("Pour");
    State* again = MakeStep("Stir");
    State* last = MakeStep("Bake");
    machine->PopulateStateMap({first, middle, again, last});
    // The third step is current, but its successor is looked up by name. The search stops at the
    // first "Stir" at index 0 and gives "Pour" at index 1 instead of "Bake", so a recipe with a
    // repeated name would loop back.
    machine->SetState(again);
    machine->FindNextState();
    EXPECT_EQ(machine->NextState.Get(), middle);
}

TEST_F(StateMachineTest, TheChosenVariantsRecipeIsEntered) {
    State* cake = MakeStep("Cake");
    State* cookie = MakeStep("Cookie");
    machine->gameFlow.resize(2);
    machine->gameFlow[0].states = {cake};
    machine->gameFlow[1].states = {cookie};
    // Chosen before the machine is set up, because the choice is read then: item 1 selects
    // gameFlow[1] and so Cookie.
    game->SetSelectedItemId(1);
    machine->InitStateMachine();
    EXPECT_EQ(machine->CurrentState(), cookie);
}

TEST_F(StateMachineTest, AVariantWithoutARecipeIsLoggedAndChangesNothing) {
    machine->gameFlow.resize(1);
    machine->gameFlow[0].states = {MakeStep("Cake")};
    // With one recipe only item 0 is valid. Item 1 lies just past the end and -1 below the start;
    // neither enters a step, and each gives a single log line.
    for (int variant : {1, -1}) {
        testsupport::LogCapture log;
        game->SetSelectedItemId(variant);
        machine->InitStateMachine();
        EXPECT_EQ(machine->CurrentState(), nullptr) << variant;
        EXPECT_EQ(log.Lines().size(), 1u) << variant;
    }
}

}  // namespace
