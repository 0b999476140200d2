/*
 * Drives the tutorial hand of the game scenes and of the menu: when the tutorial is switched on,
 * when the pointer shows or hides, and how it glides along a path. The fixture loads an empty
 * scene, then puts a tracker, a HUD and the controller on one object. CheckTutorial combines the
 * tracker's request with a seen mark stored under the scene's name, and may start a game's own
 * tutorial through the shared GameSceneCalls table. Pointer changes are delayed, so the tests
 * count updates, 60 to a second, between a call and its check.
 */
#include <gtest/gtest.h>

#include "activity_framework/ActivityTrackerManager.h"
#include "activity_framework/GameHUDManager.h"
#include "activity_framework/GameSceneCalls.h"
#include "activity_framework/MenuTutorialController.h"
#include "activity_framework/TutorialController.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/foundation/FoundationTest.h"

namespace {

constexpr const char* kScene = "FeedAnimal";

class TutorialControllerTest : public testsupport::FoundationTest {
public:
    TutorialControllerTest() {
        // The builder does nothing, since the tests need just the scene's name, which is also the
        // preference key of the seen mark. The load comes before the objects are created, so they
        // are made while this scene is the current one.
        engine::SceneRegistry::Register(kScene, [] {});
        world.Service<engine::SceneManager>().LoadScene(kScene);
        Step();
        auto* root = engine::GameObject::Create("Game");
        tracker = root->AddComponent<ActivityTrackerManager>();
        hud = root->AddComponent<com::Merrowin::Core::GameHUDManager>();
        hud->tutorialButton = engine::GameObject::Create("TutorialButton");
        controller = root->AddComponent<TutorialController>();
        controller->pointer = engine::GameObject::Create("Pointer");
        controller->pointer->SetActive(false);
    }

    // The table outlives a test, and one test fills it with lambdas that hold references to its
    // local variables. Emptying it here keeps a later test from calling into a vector that is
    // gone.
    ~TutorialControllerTest() override { GameSceneCalls::Current() = {}; }

    ActivityTrackerManager* tracker = nullptr;
    com::Merrowin::Core::GameHUDManager* hud = nullptr;
    TutorialController* controller = nullptr;
};

TEST_F(TutorialControllerTest, CheckTutorialFollowsTheTrackerThenTheScenesSeenMark) {
    struct Case {
        bool trackerAsks;
        bool sceneSeen;
        bool tutorialOn;
        bool buttonHidden;
        bool pointerShown;
    };
    const Case cases[] = {
        // Asked for: on now, even when seen before; the game starts its own tutorial (this scene has none,
        // and the popup that asked shows the hand itself).
        {true, true, true, true, false},
        {true, false, true, true, false},
        {false, true, false, false, false},  // seen before: off
        {false, false, true, false, false},  // never seen: on, waiting for the game to point
    };
    for (const Case& c : cases) {
        tracker->IsTutorialEnabled = c.trackerAsks;
        if (c.sceneSeen) {
            engine::PlayerPrefs::SetInt(kScene, 1);
        } else {
            // Never seen means that the key is absent, so the mark left by the row before has to
            // be removed.
            engine::PlayerPrefs::DeleteKey(kScene);
        }
        // The flag starts as the opposite of the expected result, so a call that leaves it alone
        // fails. In the first row it starts false and must become true.
        controller->isTutorialOn = !c.tutorialOn;
        hud->tutorialButton->SetActive(true);
        controller->pointer->SetActive(false);

        controller->CheckTutorial();
        EXPECT_EQ(controller->isTutorialOn, c.tutorialOn) << c.trackerAsks << c.sceneSeen;
        EXPECT_FALSE(tracker->IsTutorialEnabled) << "the request is used up";
        EXPECT_EQ(!hud->tutorialButton->ActiveSelf(), c.buttonHidden) << c.trackerAsks << c.sceneSeen;
        EXPECT_EQ(controller->pointer->ActiveSelf(), c.pointerShown) << c.trackerAsks << c.sceneSeen;
    }
}

TEST_F(TutorialControllerTest, CheckTutorialWithoutATrackerUsesTheSeenMark) {
    // With the tracker gone, the seen mark alone decides. The flag starts true, so the check has
    // to switch it off.
    engine::Object::DestroyImmediate(tracker);
    engine::PlayerPrefs::SetInt(kScene, 1);
    controller->isTutorialOn = true;
    controller->CheckTutorial();
    EXPECT_FALSE(controller->isTutorialOn);
}

TEST_F(TutorialControllerTest, PointerShowsHalfASecondLaterAndAHideCancelsThat) {
    controller->EnableTutorial();
    controller->TogglePointer(false);
    Step();
    EXPECT_FALSE(controller->pointer->ActiveSelf());
    controller->TogglePointer(true);
    // 25 updates are about 0.42 s, still short of the half second; the 10 below bring the total to
    // 35, about 0.58 s, and the hand is out.
    Step(25);
    EXPECT_FALSE(controller->pointer->ActiveSelf());
    Step(10);
    EXPECT_TRUE(controller->pointer->ActiveSelf());

    // Three calls with no update between them: the last one decides. The 60 updates that follow
    // last a full second, well past the delay, so a show left pending would be seen.
    controller->TogglePointer(false);
    controller->TogglePointer(true);
    controller->TogglePointer(false);
    Step(60);
    EXPECT_FALSE(controller->pointer->ActiveSelf());

    controller->isTutorialOn = false;
    controller->TogglePointer(true);
    Step(60);
    EXPECT_FALSE(controller->pointer->ActiveSelf()) << "while off the pointer stays hidden";
}

TEST_F(TutorialControllerTest, AHideDuringTheShowDelayIsNotOvertaken) {
    controller->isTutorialOn = true;
    controller->TogglePointer(true);  // the hand is due in 0.5 s
    Step(6);
    controller->TogglePointer(false);  // a drag starts 0.1 s later
    Step(60);
    EXPECT_FALSE(controller->pointer->ActiveSelf()) << "no hand reappears during the drag";

    // The opposite order. 40 updates are about 0.67 s, long enough for the show to come due and
    // for a hide that was still pending to have run.
    controller->pointer->SetActive(true);
    controller->TogglePointer(false);  // a hide waiting for the next update ...
    controller->TogglePointer(true);   // ... and a show right after it: the show wins
    Step(40);
    EXPECT_TRUE(controller->pointer->ActiveSelf());
}

TEST_F(TutorialControllerTest, HidingWaitsForTheNextUpdateAndSwitchingOffIsAtOnce) {
    controller->isTutorialOn = true;
    controller->pointer->SetActive(true);
    controller->TogglePointer(false);
    // The hide has been requested but no update has run yet, so the hand is still visible here.
    EXPECT_TRUE(controller->pointer->ActiveSelf());
    Step();
    EXPECT_FALSE(controller->pointer->ActiveSelf());

    controller->pointer->SetActive(true);
    // Set by hand, with no path, to prove that switching off also clears the moving state. No
    // update runs before the checks below, so all three effects must happen inside the call.
    controller->isMoving = true;
    controller->SetTutorialOff();
    EXPECT_FALSE(controller->pointer->ActiveSelf());
    EXPECT_FALSE(controller->isTutorialOn);
    EXPECT_FALSE(controller->IsMoving());
}

TEST_F(TutorialControllerTest, AskedForInAGameSceneStartsThatGamesTutorial) {
    const char* scenes[] = {"BakeryMain", "JuicerMain", "BabyPhoneMain", "KidsRoomArrangement",
                            "BirthdayPartyArrangement", "KidsMusicMain"};
    std::vector<std::string> started;
    // A reference to the shared table, so each assignment installs the callback that CheckTutorial
    // will find. Every callback records its scene's name, and the order of the records is compared
    // at the end.
    auto& calls = GameSceneCalls::Current();
    calls.bakeryUpdateGameStatus = [&] { started.push_back("BakeryMain"); };
    calls.juicerStartTutorialForJuice = [&] { started.push_back("JuicerMain"); };
    calls.babyPhoneCheckForAllTutorials = [&] { started.push_back("BabyPhoneMain"); };
    calls.kidsRoomPlayTutorialManually = [&] { started.push_back("KidsRoomArrangement"); };
    calls.birthdayPartyPlayAnimation = [&] { started.push_back("BirthdayPartyArrangement"); };
    // The co_return makes this lambda a coroutine, as its Routine return type requires. The hold
    // time goes into the record to check the argument too; the cast drops fractions, so 0.9 would
    // also read as 0.
    calls.kidsMusicRefreshDataTutorialData = [&](double hold) -> engine::Routine {
        started.push_back("KidsMusicMain hold " + std::to_string(static_cast<int>(hold)));
        co_return;
    };
    for (const char* scene : scenes) {
        engine::SceneRegistry::Register(scene, [] {});
        world.Service<engine::SceneManager>().LoadScene(scene);
        Step();
        // Each scene gets its own tracker and controller, made after the load, so the request and
        // the flag start fresh for every game.
        auto* root = engine::GameObject::Create("Game");
        auto* sceneTracker = root->AddComponent<ActivityTrackerManager>();
        auto* tutorial = root->AddComponent<TutorialController>();
        sceneTracker->IsTutorialEnabled = true;
        tutorial->CheckTutorial();
        EXPECT_TRUE(tutorial->isTutorialOn) << scene;
    }
    const std::vector<std::string> expected{"BakeryMain", "JuicerMain", "BabyPhoneMain", "KidsRoomArrangement",
                                            "BirthdayPartyArrangement", "KidsMusicMain hold 0"};
    // Comparing the whole list shows that each scene started its own game once and no other: an
    // extra, missing or swapped call changes the list.
    EXPECT_EQ(started, expected);
}

TEST_F(TutorialControllerTest, APathGlidesTheHandAndChangesInFlightWithoutRestarting) {
    controller->pointer->SetActive(true);
    auto* glide = controller->pointer->AddComponent<TweenPositionAdvanced>();
    glide->duration = 1.0;
    // The tween starts disabled so that the glide begins with SetPath and its factor can be timed
    // from there.
    glide->SetEnabled(false);
    controller->posTween = glide;
    auto* a = engine::GameObject::Create("A")->GetTransform();
    auto* b = engine::GameObject::Create("B")->GetTransform();
    auto* c = engine::GameObject::Create("C")->GetTransform();
    a->SetPosition({0, 0, 0});
    b->SetPosition({100, 0, 0});
    c->SetPosition({0, 100, 0});

    controller->SetPath(nullptr, b);
    EXPECT_FALSE(controller->IsMoving()) << "a missing endpoint: the hand does not move";

    controller->SetPath(a, b);
    EXPECT_TRUE(controller->IsMoving());
    EXPECT_FALSE(controller->IsToggling());
    // 30 updates are half of the one second duration, hence a factor near 0.5.
    Step(30);
    const double halfway = glide->Factor();
    EXPECT_NEAR(halfway, 0.5, 0.05);
    // The end changes from B to C in mid glide. The factor must carry on from about 0.5 instead of
    // falling back to 0.
    controller->SetPath(a, c);
    Step();
    EXPECT_GT(glide->Factor(), halfway) << "the glide goes on";
    // C lies at (0, 100), so about half way there y is near 50. Still heading for B it would be 0,
    // and after a restart it would be close to 0; the limit of 40 tells these apart.
    EXPECT_GT(controller->pointer->GetTransform()->Position().y, 40.0f) << "toward the new end";

    // Toggling and moving exclude each other: the call stops the glide, disables its tween and
    // puts the hand at the given point at once.
    controller->ToggleScale({7, 8, 0}, true);
    EXPECT_TRUE(controller->IsToggling());
    EXPECT_FALSE(controller->IsMoving());
    EXPECT_FALSE(glide->Enabled());
    EXPECT_FLOAT_EQ(controller->pointer->GetTransform()->Position().x, 7.0f);
}

TEST_F(TutorialControllerTest, TheMenuTutorialDemonstratesTheDragOnlyWhileItMayShow) {
    auto* menu = engine::GameObject::Create("Menu")->AddComponent<MenuTutorialController>();
    menu->pointer = engine::GameObject::Create("Hand");
    auto* glide = menu->pointer->AddComponent<TweenPositionAdvanced>();
    glide->SetEnabled(false);
    menu->posTween = glide;
    menu->fromPos = engine::GameObject::Create("Item")->GetTransform();
    menu->toPos = engine::GameObject::Create("Place")->GetTransform();
    // While showing is not allowed, a request to start the drag is dropped. It is not kept for
    // later, so StartDragAnim is called again after permission is given.
    menu->CanShowTutorial(false);
    menu->StartDragAnim();
    EXPECT_FALSE(menu->IsMoving());
    menu->CanShowTutorial(true);
    menu->StartDragAnim();
    EXPECT_TRUE(menu->IsMoving());
    EXPECT_EQ(menu->_to.Get(), menu->toPos.Get());
}

}  // namespace
