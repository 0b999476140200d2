/*
 * Drives a game controller through its phases and checks what can be seen from outside: which
 * phase objects are active, which hooks ran in what order, and which index and current phase it
 * reports. The fixture builds a controller under an inactive root, fills its phase list and then
 * activates the root, so enabling already finds the list filled. The phases write into one journal
 * owned by the fixture, which tests clear to look at a single operation. Further tests cover the
 * back key, the shake after a wrong drop, the music of the tracked game and the selected variant.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "activity_framework/phases/BaseGameController.h"
#include "activity_framework/phases/GameController.h"
#include "activity_framework/overlay/GameHUDManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneRegistry.h"
#include "platform/Platform.h"
#include "platform/device/Vibration.h"
#include "tests/ui/audio/AudioTest.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/pages/GameInitializer.h"
#include "ui/pages/ManagerFactory.h"

namespace {

using com::Merrowin::Core::BaseGameController;
using com::Merrowin::Core::GameController;
using com::Merrowin::Core::Phase;
using Kestrelwood::Common::GameInitializer;
using Kestrelwood::Common::ManagerFactory;

// A phase that writes its starts and ends ("start 1", "end 0") into a log shared by the phases of a game.
class RecordingPhase : public Phase {
public:
    // The journal may be null: a phase that a test adds by itself has none and is followed through
    // its counters alone.
    void StartPhase() override {
        Phase::StartPhase();
        ++starts;
        if (journal) journal->push_back("start " + Name());
    }
    void EndPhase() override {
        Phase::EndPhase();
        ++ends;
        if (journal) journal->push_back("end " + Name());
    }
    int starts = 0;
    int ends = 0;
    // Not owned. It points at the fixture's vector, which all phases made by one fixture share, so
    // the entries of different phases stand in true call order.
    std::vector<std::string>* journal = nullptr;
};

// Keeps its own list of the phases beside the controller's, so a test can compare the controller's
// answers with the phase it expects at a position.
class GameControllerTest : public uitest::AudioTest {
public:
    GameControllerTest() { ManagerFactory::Refresh(); }
    ~GameControllerTest() override { ManagerFactory::Refresh(); }

    // A controller whose phases ("0", "1", ...) are placed before it is enabled, as a scene builder does.
    template <class Controller = GameController>
    Controller* Make(int phaseCount) {
        // Meant to be called once per test: the fixture's list only grows, so after a second call
        // its positions would no longer match those of the new controller.
        auto* root = engine::GameObject::Create("Game");
        // Enabling a controller starts its first phase. Were the root active while the component
        // is added, that would happen with an empty list and nothing would start.
        root->SetActive(false);
        auto* controller = root->AddComponent<Controller>();
        for (int n = 0; n < phaseCount; ++n) {
            auto* phase =
                engine::GameObject::Create(std::to_string(n), root->GetTransform())->AddComponent<RecordingPhase>();
            phase->journal = &journal;
            phase->GetGameObject()->SetActive(false);  // placed hidden; the controller shows the running one
            // Both lists get the phase at the same position, so phases[1] in a test is the phase
            // the controller calls index 1.
            phases.push_back(phase);
            controller->phases.push_back(phase);
        }
        // This enables the controller. With one or more phases, phase 0 is already running and the
        // journal holds "start 0" when the caller gets the controller.
        root->SetActive(true);
        return controller;
    }
    // Gives one flag per phase in list order, so {false, true, false} means that phase 1 alone is
    // shown.
    std::vector<bool> ShownPhases() const {
        std::vector<bool> shown;
        for (auto* phase : phases) shown.push_back(phase->GetGameObject()->ActiveSelf());
        return shown;
    }

    std::vector<RecordingPhase*> phases;
    std::vector<std::string> journal;
};

TEST_F(GameControllerTest, EnablingStartsTheFirstPhaseAndEachStepEndsOneBeforeStartingTheNextWrappingRound) {
    GameController* controller = Make(3);
    EXPECT_EQ(controller->PhaseIndex(), 0);
    EXPECT_EQ(controller->currentPhase.Get(), phases[0]);
    EXPECT_EQ(ShownPhases(), (std::vector<bool>{true, false, false}));
    // Enabling left the index at 0. Four steps go to 1 and 2, wrap from the last phase to 0, and
    // then reach 1 again, which shows that the count goes on normally after the wrap.
    const int expected[] = {1, 2, 0, 1};
    for (int index : expected) {
        controller->ActivateNextPhase();
        EXPECT_EQ(controller->PhaseIndex(), index);
        EXPECT_EQ(controller->currentPhase.Get(), phases[static_cast<std::size_t>(index)]);
    }
    // Nine entries: one start from enabling, then an end and a start for each of the four steps.
    // An end after the next start would mean that two phases ran at once.
    EXPECT_EQ(journal, (std::vector<std::string>{"start 0", "end 0", "start 1", "end 1", "start 2", "end 2", "start 0",
                                                 "end 0", "start 1"}));
    EXPECT_EQ(ShownPhases(), (std::vector<bool>{false, true, false}));
}

TEST_F(GameControllerTest, RestartFromTheLastPhaseEndsItHidesEveryPhaseAndStartsTheFirstAgain) {
    GameController* controller = Make(3);
    // Goes straight from phase 0 to phase 2, so the restart below has a running phase other than
    // the first to end.
    controller->ActivateLastPhase();
    EXPECT_EQ(controller->PhaseIndex(), 2);
    // A phase shown by hand (a popup's doing) is hidden too.
    phases[1]->GetGameObject()->SetActive(true);
    // Drops the entries of enabling and of the jump, so that the comparison sees what Restart does
    // and nothing else.
    journal.clear();
    controller->Restart();
    // Phase 1 was shown but never started, so it is hidden without an "end 1". The end hook
    // belongs to the running phase alone.
    EXPECT_EQ(journal, (std::vector<std::string>{"end 2", "start 0"}));
    EXPECT_EQ(controller->PhaseIndex(), 0);
    EXPECT_EQ(controller->currentPhase.Get(), phases[0]);
    EXPECT_EQ(ShownPhases(), (std::vector<bool>{true, false, false}));
}

TEST_F(GameControllerTest, DisableAllPhasesHidesThemAndLeavesNoCurrentPhaseButKeepsTheIndex) {
    GameController* controller = Make(3);
    controller->ActivateNextPhase();
    controller->DisableAllPhases();
    EXPECT_EQ(ShownPhases(), (std::vector<bool>{false, false, false}));
    // From here on the index and the current phase disagree: the index still says 1 while no phase
    // is current. Code that needs the running phase must test currentPhase and not the index.
    EXPECT_FALSE(controller->currentPhase);
    EXPECT_EQ(controller->PhaseIndex(), 1);
    EXPECT_EQ(phases[1]->ends, 0) << "hiding is not ending";
}

TEST_F(GameControllerTest, WithoutPhasesEnablingAndRestartStartNothingAndStepsOnlyEndTheRunningOne) {
    // Made before the controller, so that lines written while it is being enabled are caught as
    // well.
    testsupport::LogCapture log;
    GameController* controller = Make(0);
    controller->Restart();
    // An index of -1 means that no phase has been started yet.
    EXPECT_EQ(controller->PhaseIndex(), -1);
    EXPECT_FALSE(log.Contains("no phases")) << "enabling and Restart do not try";
    // This phase is not in the controller's list and has no journal. It stands in as the running
    // phase, and its counter shows whether the step ended it.
    auto* running = engine::GameObject::Create("Running")->AddComponent<RecordingPhase>();
    controller->currentPhase = running;
    // The step first ends the running phase and then finds nothing to start, so it leaves no
    // current phase and logs the reason.
    controller->ActivateNextPhase();
    EXPECT_EQ(running->ends, 1);
    EXPECT_FALSE(controller->currentPhase);
    EXPECT_TRUE(log.Contains("no phases"));
    // Asking for the last phase of an empty list must leave the index at -1 too.
    controller->ActivateLastPhase();
    EXPECT_EQ(controller->PhaseIndex(), -1);
}

TEST_F(GameControllerTest, PauseHidesEveryPhaseAndPlayShowsOnlyTheCurrentWithoutRunningTheHooks) {
    GameController* controller = Make(3);
    // Moves to phase 1, because with phase 0 running a Play that merely showed the first phase
    // would pass as well.
    controller->ActivateNextPhase();
    journal.clear();
    controller->PauseCurrentPhases();
    EXPECT_EQ(ShownPhases(), (std::vector<bool>{false, false, false}));
    controller->PlayCurrentPhases();
    EXPECT_EQ(ShownPhases(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(controller->PhaseIndex(), 1);
    EXPECT_EQ(controller->currentPhase.Get(), phases[1]);
    // An empty journal proves that pausing did not end the phase and playing did not start it
    // afresh, so the progress inside a phase is not reset by these hooks.
    EXPECT_TRUE(journal.empty());
}

TEST_F(GameControllerTest, TheBackKeyTakesTheOverlaysBackRoadUnlessAPopupHoldsIt) {
    // Gives the way back to the menu a scene to go to. Its builder creates nothing.
    engine::SceneRegistry::Register("MainMenu", [] {});
    auto* tracker = ActivityTrackerManager::PlaceOnce();
    GameController* controller = Make(1);
    engine::GameObject::Create("HUD")->AddComponent<com::Merrowin::Core::GameHUDManager>();
    // At the top of a game the overlay's back leaves for the menu, resetting the tracked game.
    tracker->CurrentSubActivity = SubActivities::JUICER;

    // The tracked game serves as the trace of the back action: it stays JUICER while the flag
    // holds the key and turns to NONE once the same key press gets through.
    controller->isBackDisable = true;
    GameInitializer::onAndroidBackClickedEvent.Invoke();
    EXPECT_EQ(tracker->CurrentSubActivity, SubActivities::JUICER);
    controller->isBackDisable = false;
    GameInitializer::onAndroidBackClickedEvent.Invoke();
    EXPECT_EQ(tracker->CurrentSubActivity, SubActivities::NONE);

    // The press above reset the tracked game, so it has to be set again before the next check can
    // show that nothing happened.
    tracker->CurrentSubActivity = SubActivities::JUICER;
    controller->SetEnabled(false);
    GameInitializer::onAndroidBackClickedEvent.Invoke();
    EXPECT_EQ(tracker->CurrentSubActivity, SubActivities::JUICER) << "a disabled controller has let go of the key";
    // An empty event shows that disabling removed the handler, rather than leaving one in place
    // that ignores the call.
    EXPECT_TRUE(GameInitializer::onAndroidBackClickedEvent.Empty());
}

// The index outlives disabling, so the second enabling steps from 0 to 1 instead of starting phase
// 0 again. Whoever switches the controller off and on must expect to lose the running phase; the
// pause and play pair keeps it.
TEST_F(GameControllerTest, ReEnablingTheControllerMovesOnOnePhase) {
    GameController* controller = Make(3);
    controller->SetEnabled(false);
    controller->SetEnabled(true);
    EXPECT_EQ(controller->PhaseIndex(), 1);
    controller->SetEnabled(false);
}

// Adds a sound controller, a one-phase game and an object to shake. The object hangs under a
// raised parent, so its local height of 20 differs from its world height and a mix-up of the two
// shows.
class ShakeTest : public GameControllerTest {
public:
    ShakeTest() {
        // Has to exist before Make, because the game controller looks for it while being enabled.
        sounds = MerrowinAudioController::Create(nullptr);
        controller = Make(1);
        auto* parent = engine::GameObject::Create("Shelf");
        parent->GetTransform()->SetLocalPosition({0, 300, 0});
        cake = engine::GameObject::Create("Cake", parent->GetTransform());
        // These are the resting values the tests compare with: x 40 must never change and y 20
        // must come back.
        cake->GetTransform()->SetLocalPosition({40, 20, 0});
        controller->shakeObj = cake;
    }

    float LocalY() const { return cake->GetTransform()->LocalPosition().y; }

    MerrowinAudioController* sounds = nullptr;
    GameController* controller = nullptr;
    engine::GameObject* cake = nullptr;
    // Set before the constructor body runs, which works because world belongs to the base fixture
    // and is complete by then.
    platform::Vibration& vibration = world.Service<platform::Platform>().Get<platform::Vibration>();
};

TEST_F(ShakeTest, AWrongDropShakesTheObjectAroundItsOwnPlaceThenPutsItBack) {
    ASSERT_EQ(controller->audioManager.Get(), sounds) << "found when the controller was enabled";
    controller->PlayShakeEffect();
    // Both extremes begin at the resting height, so the loop widens them only if the object really
    // moves.
    float lowest = LocalY(), highest = LocalY();
    // One leg down, then three swings: 0.14 s.
    for (int frame = 0; frame < 12; ++frame) {
        Step();
        // Sampled on each frame, since the lowest and highest points last only briefly and a
        // single look at the end would miss them.
        lowest = std::min(lowest, LocalY());
        highest = std::max(highest, LocalY());
        EXPECT_FLOAT_EQ(cake->GetTransform()->LocalPosition().x, 40);
    }
    // Its parent stands 300 up: mixing in the world height would throw the object off by that much.
    EXPECT_GE(lowest, 20 - GameController::kShakeDown - 0.01f);
    // The swing is measured from the lowered point and not from rest, so the top is 20 minus the
    // way down plus the swing. The 0.01 leaves room for float rounding.
    EXPECT_LE(highest, 20 - GameController::kShakeDown + GameController::kShakeSwing + 0.01f);
    // The limits above would also hold for an object that never moves. These two ask for more than
    // 3 units of travel to each side of 20.
    EXPECT_LT(lowest, 17.0f);
    EXPECT_GT(highest, 23.0f);
    // Six more frames, 18 in all, take the object past the end of the shake.
    Step(6);
    EXPECT_FLOAT_EQ(LocalY(), 20);
}

TEST_F(ShakeTest, ADropDuringAShakeStartsAgainFromTheObjectsPlace) {
    controller->PlayShakeEffect();
    Step(3);
    // Makes sure that the second shake really begins from a displaced position; otherwise the test
    // would prove nothing.
    ASSERT_NE(LocalY(), 20);
    controller->PlayShakeEffect();
    Step(30);
    EXPECT_FLOAT_EQ(LocalY(), 20) << "the second shake must not take the displaced place as home";
}

TEST_F(ShakeTest, TheShakeSoundFollowsTheSoundSwitchAndTheDeviceAlwaysVibrates) {
    controller->PlayShakeEffect();
    auto* source = controller->GetGameObject()->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(source->Clip());
    // The shake sound is the entry at index 0 of the sound controller's clip list, so reordering
    // that list changes what is heard here.
    EXPECT_EQ(source->Clip()->Name(), sounds->audioData->ClipAt(0)->Name());
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(vibration.Calls().Count("Vibrate"), 1u);

    // Stopped by hand, because a clip still playing from the first shake would look like a sound
    // started by the second.
    source->Stop();
    sounds->IsSound = false;
    controller->shakeObj = nullptr;
    controller->PlayShakeEffect();
    EXPECT_FALSE(source->IsPlaying());
    // The call count runs on over the whole test, so the second vibration brings it to 2.
    EXPECT_EQ(vibration.Calls().Count("Vibrate"), 2u) << "no object and no sound still vibrate";
}

TEST_F(GameControllerTest, EnablingPlaysTheMusicAndTapOfTheTrackedGame) {
    auto* sounds = MerrowinAudioController::Create(nullptr);
    auto data = std::make_shared<UIMusicClip>();
    auto juice = Clip("JuicerTune", 10.0);
    auto juiceTap = Clip("JuicerTap", 0.1);
    // Each record ties a game to its music and its tap sound, in that order.
    data->clips.clipList = {{SubActivities::NONE, Clip("MenuTune", 10.0), Clip("MenuTap", 0.1)},
                            {SubActivities::JUICER, juice, juiceTap}};
    sounds->uiMusicClipData = data;
    // Taken from the source itself, as the value that must stay until a game with a record is
    // tracked.
    const auto menuTune = sounds->backgroundMusic->Clip();

    // No tracker: no game is known and the clips stay.
    GameController* controller = Make(1);
    EXPECT_EQ(sounds->backgroundMusic->Clip(), menuTune);

    auto* tracker = ActivityTrackerManager::PlaceOnce();
    tracker->CurrentSubActivity = SubActivities::KIDS_SALON;  // no record: nothing changes
    controller->ChangeAudioClip();
    EXPECT_EQ(sounds->backgroundMusic->Clip(), menuTune);
    tracker->CurrentSubActivity = SubActivities::JUICER;
    // Called directly, since enabling the controller again would also step its phases.
    controller->ChangeAudioClip();
    EXPECT_EQ(sounds->backgroundMusic->Clip(), juice);
    EXPECT_EQ(sounds->uiClick->Clip(), juiceTap);
}

TEST_F(GameControllerTest, TheChosenVariantReachesTheTrackerOnlyThroughTheGamesBase) {
    // The two controller types differ here: the base type passes the choice on to the tracker as
    // well, while a plain GameController only stores it.
    auto* game = Make<BaseGameController>(1);
    game->SetSelectedItemId(2);
    EXPECT_EQ(game->SelectedItemId(), 2) << "stored without a tracker";

    auto* tracker = ActivityTrackerManager::PlaceOnce();
    game->SetSelectedItemId(4);
    EXPECT_EQ(tracker->CurrentSelectedItemId, 4);

    auto* plain = engine::GameObject::Create("Plain")->AddComponent<GameController>();
    plain->SetSelectedItemId(1);
    EXPECT_EQ(plain->SelectedItemId(), 1);
    // The tracker keeps the 4 of the game above although the plain controller now holds 1.
    EXPECT_EQ(tracker->CurrentSelectedItemId, 4);
}

TEST_F(GameControllerTest, AVariantOutsideAPerVariantListGivesNoIndexAndOneLogLine) {
    GameController* controller = Make(1);
    struct Case {
        int selected;
        std::optional<std::size_t> index;
    };
    // For a list of 3 the valid choices are 0 to 2. The value 3 is the first one past the end, and
    // -1 must be refused before it is turned into an unsigned index, where it would become a huge
    // number.
    const Case cases[] = {{0, 0}, {2, 2}, {3, std::nullopt}, {-1, std::nullopt}, {1000, std::nullopt}};
    for (const Case& c : cases) {
        // A new capture per case, so that the line count below belongs to this choice alone.
        testsupport::LogCapture log;
        controller->SetSelectedItemId(c.selected);
        EXPECT_EQ(controller->SelectedIndexIn(3, "gameFlow"), c.index) << c.selected;
        EXPECT_EQ(log.Lines().size(), c.index ? 0u : 1u) << c.selected;
        if (!c.index) {
            // The line carries the name passed in by the caller, which tells the lists of one
            // controller apart in the log.
            EXPECT_TRUE(log.Contains("gameFlow")) << c.selected;
        }
    }
    testsupport::LogCapture log;
    EXPECT_EQ(controller->SelectedIndexIn(0, "placeHolders"), std::nullopt) << "an empty list has no variant";
}

}  // namespace
