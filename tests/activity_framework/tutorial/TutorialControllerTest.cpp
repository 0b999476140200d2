/*
 * Tests how a game scene decides whether its tutorial is on and how the pointing hand is then
 * shown, hidden and moved. One fixture places a tracker, a HUD and a controller in an empty scene
 * for direct calls; the other opens named game scenes and lets the controller's first frame run
 * the check. The check puts the tracker's request before the scene's seen mark in PlayerPrefs and
 * uses the request up. Showing and hiding the hand are delayed, so the tests count steps, sixty to
 * the second, around each change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/tutorial/MenuTutorialController.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "arrangement_games/bakery/CreationPhase.h"
#include "arrangement_games/birthday_party/PlayBoxTutorialAnimation.h"
#include "arrangement_games/juicer/JuicerTutorialManager.h"
#include "arrangement_games/kids_music/KidsMusicTutorialManager.h"
#include "arrangement_games/kids_room/KidsRoomMenuItemHolder.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "roleplay_games/baby_phone/BabyPhoneTutorialController.h"
#include "tests/activity_framework/GameSceneHooks.h"
#include "tests/foundation/FoundationTest.h"

namespace {

// Serves both as the scene's name and as the PlayerPrefs key of its seen mark.
constexpr const char* kScene = "FeedAnimal";

class TutorialControllerTest : public testsupport::FoundationTest {
public:
    // The games' calls, as the app registers them.
    testsupport::GameSceneHooks gameHooks;

    TutorialControllerTest() {
        engine::SceneRegistry::Register(kScene, [] {});
        world.Service<engine::SceneManager>().LoadScene(kScene);
        Step();
        // No step follows the placing, so the controller's first frame, which runs the check, is
        // still to come when a test begins.
        auto* root = engine::GameObject::Create("Game");
        tracker = root->AddComponent<ActivityTrackerManager>();
        hud = root->AddComponent<com::Merrowin::Core::GameHUDManager>();
        hud->tutorialButton = engine::GameObject::Create("TutorialButton");
        controller = root->AddComponent<TutorialController>();
        controller->pointer = engine::GameObject::Create("Pointer");
        controller->pointer->SetActive(false);
    }

    ActivityTrackerManager* tracker = nullptr;
    com::Merrowin::Core::GameHUDManager* hud = nullptr;
    TutorialController* controller = nullptr;
};

TEST_F(TutorialControllerTest, CheckTutorialFollowsTheTrackerThenTheScenesSeenMark) {
    // Two inputs, the tracker's request and the scene's seen mark, then the three results expected
    // after CheckTutorial.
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
            // Never seen means no key at all; the row before may have set it to 1.
            engine::PlayerPrefs::DeleteKey(kScene);
        }
        // Starts from the opposite of the expected value, so a check that leaves the flag alone
        // fails in every row. The button and the pointer are likewise put in a known state, as the
        // row before may have changed them.
        controller->isTutorialOn = !c.tutorialOn;
        hud->tutorialButton->SetActive(true);
        controller->pointer->SetActive(false);

        controller->CheckTutorial();
        EXPECT_EQ(controller->isTutorialOn, c.tutorialOn) << c.trackerAsks << c.sceneSeen;
        EXPECT_FALSE(tracker->IsTutorialEnabled) << "the request is used up";
        // The button goes away exactly when the tutorial is on: hidden in the first, second and
        // fourth rows, left showing in the third.
        EXPECT_EQ(!hud->tutorialButton->ActiveSelf(), c.buttonHidden) << c.trackerAsks << c.sceneSeen;
        EXPECT_EQ(controller->pointer->ActiveSelf(), c.pointerShown) << c.trackerAsks << c.sceneSeen;
    }
}

TEST_F(TutorialControllerTest, CheckTutorialWithoutATrackerUsesTheSeenMark) {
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
    // The delay is 0.5 s, or 30 steps at 60 a second. After 25 steps the hand is still due; 10
    // more make 35, just past it.
    Step(25);
    EXPECT_FALSE(controller->pointer->ActiveSelf());
    Step(10);
    EXPECT_TRUE(controller->pointer->ActiveSelf());

    controller->TogglePointer(false);
    controller->TogglePointer(true);
    // The last call decides: this hide cancels the show before it, and 60 steps go well past the
    // time it was due.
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
    // Only 6 of the 30 steps had passed at the hide; 60 more would uncover a show that was still
    // pending.
    Step(60);
    EXPECT_FALSE(controller->pointer->ActiveSelf()) << "no hand reappears during the drag";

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
    EXPECT_TRUE(controller->pointer->ActiveSelf());
    Step();
    EXPECT_FALSE(controller->pointer->ActiveSelf());

    controller->pointer->SetActive(true);
    // Set by hand to check that SetTutorialOff also ends the movement, besides clearing the flag
    // and hiding the hand.
    controller->isMoving = true;
    controller->SetTutorialOff();
    EXPECT_FALSE(controller->pointer->ActiveSelf());
    EXPECT_FALSE(controller->isTutorialOn);
    EXPECT_FALSE(controller->IsMoving());
}

// The game scenes whose own tutorial the check starts when the child asked for it: each places what its
// game will carry (the scene's tutorial controller, sometimes a subclass, and the game's starter), and
// tells how long after the check the game's tutorial shows.
struct GameTutorial {
    const char* scene;
    std::function<TutorialController*(engine::GameObject* root)> place;
    double startsAfter;
};

// Adds the controller and nothing else. Rows with a separate starter use it for their controller,
// and the test without starters uses it as the whole placement.
TutorialController* Plain(engine::GameObject* root) { return root->AddComponent<TutorialController>(); }

// The bakery and the birthday party pair a plain controller with a starter on a child object; the
// juicer and the baby phone place a controller subclass with nothing beside it.
const GameTutorial kGameTutorials[] = {
    {"BakeryMain",
     [](engine::GameObject* root) {
         auto* making = engine::GameObject::Create("Making", root->GetTransform());
         making->AddComponent<com::Merrowin::Core::Example::CreationPhase>();
         return Plain(root);
     },
     TutorialController::kPointerShowDelay},
    {"JuicerMain",
     [](engine::GameObject* root) -> TutorialController* { return root->AddComponent<JuicerTutorialManager>(); },
     TutorialController::kPointerShowDelay},
    {"BabyPhoneMain",
     [](engine::GameObject* root) -> TutorialController* { return root->AddComponent<BabyPhoneTutorialController>(); },
     TutorialController::kPointerShowDelay},
    {"BirthdayPartyArrangement",
     [](engine::GameObject* root) {
         auto* boxes = engine::GameObject::Create("Boxes", root->GetTransform());
         auto* hint = boxes->AddComponent<PlayBoxTutorialAnimation>();
         hint->BoxAnimationObjects.push_back(engine::GameObject::Create("Box", root->GetTransform()));
         return Plain(root);
     },
     TutorialController::kPointerShowDelay},
};

class GameTutorialTest : public TutorialControllerTest {
public:
    using Place = std::function<TutorialController*(engine::GameObject* root)>;
    // Opens `scene`, with the child's request unless told otherwise, and with `place` putting the scene's
    // objects under an inactive root, as a builder does; the controller's first frame runs the check.
    TutorialController* OpenAsked(const char* scene, const Place& place, bool askedAtOpen = true) {
        engine::SceneRegistry::Register(scene, [] {});
        world.Service<engine::SceneManager>().LoadScene(scene);
        Step();
        auto* root = engine::GameObject::Create("Game");
        // While the root is inactive its components do not start, so the request, the controller
        // and its hand are all in place before the first frame runs the check.
        root->SetActive(false);
        root->AddComponent<ActivityTrackerManager>()->IsTutorialEnabled = askedAtOpen;
        TutorialController* tutorial = place(root);
        tutorial->pointer = engine::GameObject::Create("Hand", root->GetTransform());
        tutorial->pointer->SetActive(false);
        root->SetActive(true);
        Step();
        return tutorial;
    }
};

TEST_F(GameTutorialTest, AskedForInAGameSceneTheGamesOwnTutorialShowsTheHand) {
    for (const GameTutorial& game : kGameTutorials) {
        TutorialController* tutorial = OpenAsked(game.scene, game.place);
        EXPECT_TRUE(tutorial->IsTutorialOn()) << game.scene;
        // With the 0.5 s delay this looks at 0.4 s, and the 0.2 s after it bring the time to 0.6
        // s.
        Seconds(game.startsAfter - 0.1);
        EXPECT_FALSE(tutorial->pointer->ActiveSelf()) << game.scene << ": too early";
        Seconds(0.2);
        EXPECT_TRUE(tutorial->pointer->ActiveSelf()) << game.scene;
    }
}

TEST_F(GameTutorialTest, AskedForInTheKidsRoomPlaysTheMenusTutorialAnimation) {
    engine::Animator* animator = nullptr;
    // The menu's holders start with the scene, so the request comes later, from the tutorial popup's Yes.
    TutorialController* tutorial = OpenAsked(
        "KidsRoomArrangement",
        [&animator](engine::GameObject* root) {
            auto* category = engine::GameObject::Create("Category", root->GetTransform());
            auto* holder = category->AddComponent<KidsRoomMenuItemHolder>();
            // Kept through the captured reference, so the test can watch the animator after the
            // placement has returned.
            animator = holder->GetGameObject()->AddComponent<engine::Animator>();
            auto states = std::make_shared<engine::AnimatorController>();
            states->states = {{"Idle"}, {KidsRoomMenuItemHolder::kTutorialState}};
            animator->SetController(states);
            holder->tutorialAnimator = animator;
            return Plain(root);
        },
        false);
    // The first frame's check has already run without a request and must not have started the
    // animation.
    EXPECT_FALSE(animator->IsInState(KidsRoomMenuItemHolder::kTutorialState));
    // No step lies between the request and the expectation, so the animation has to start within
    // the two calls below.
    ActivityTrackerManager::Instance()->IsTutorialEnabled = true;
    tutorial->EnableTutorial();
    tutorial->CheckTutorial();
    EXPECT_TRUE(animator->IsInState(KidsRoomMenuItemHolder::kTutorialState));
}

TEST_F(GameTutorialTest, WithoutTheGamesStarterTheTutorialIsOnAndNothingShowsTheHand) {
    for (const GameTutorial& game : kGameTutorials) {
        TutorialController* tutorial = OpenAsked(game.scene, Plain);
        EXPECT_TRUE(tutorial->IsTutorialOn()) << game.scene;
        Seconds(game.startsAfter + 0.5);
        EXPECT_FALSE(tutorial->pointer->ActiveSelf()) << game.scene;
    }
    TutorialController* room = OpenAsked("KidsRoomArrangement", Plain);
    EXPECT_TRUE(room->IsTutorialOn());
}

TEST_F(TutorialControllerTest, APathGlidesTheHandAndChangesInFlightWithoutRestarting) {
    controller->pointer->SetActive(true);
    // As the glide lasts 1 s, its factor can be read as seconds passed: 30 steps give about 0.5.
    // It stays disabled until SetPath starts it.
    auto* glide = controller->pointer->AddComponent<TweenPositionAdvanced>();
    glide->duration = 1.0;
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
    Step(30);
    const double halfway = glide->Factor();
    EXPECT_NEAR(halfway, 0.5, 0.05);
    controller->SetPath(a, c);
    Step();
    // A restart would drop the factor to about one step, 1/60; it must instead have grown past the
    // halfway value.
    EXPECT_GT(glide->Factor(), halfway) << "the glide goes on";
    // On the way to B y stays 0, so a y above 40 near the middle of the glide shows that C is now
    // the end.
    EXPECT_GT(controller->pointer->GetTransform()->Position().y, 40.0f) << "toward the new end";

    // Turns the glide off and puts the hand at the given point at once; no step comes before x is
    // read.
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
    // CanShow starts out true, so it has to be turned off before the first attempt.
    menu->CanShowTutorial(false);
    menu->StartDragAnim();
    EXPECT_FALSE(menu->IsMoving());
    menu->CanShowTutorial(true);
    menu->StartDragAnim();
    EXPECT_TRUE(menu->IsMoving());
    EXPECT_EQ(menu->_to.Get(), menu->toPos.Get());
}

}  // namespace
