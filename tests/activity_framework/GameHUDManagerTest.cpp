/*
 * Plays the game overlay's Back, Done and tutorial controls inside a loaded scene and checks what
 * follows: which scene is open, how often it was built, and what the tracker, sounds and
 * statistics hold. Most tests open a scene, tap a button through injected mouse input and step
 * frames until the effect has come through. Games with their own handling are imitated by setting
 * functions in the shared GameSceneCalls, which have to be emptied again because they refer to a
 * test's local variables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity_framework/ActivityScene.h"
#include "activity_framework/ActivityTrackerManager.h"
#include "activity_framework/GameHUDManager.h"
#include "activity_framework/GameSceneCalls.h"
#include "activity_framework/TutorialController.h"
#include "engine/audio/AudioSource.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/ObjectScreenLocator.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "foundation/progress/InGameAnalyticsManager.h"
#include "tests/foundation/FoundationTest.h"
#include "ui/audio/MerrowinAudioController.h"

namespace {

using com::Merrowin::Core::GameHUDManager;

// A game scene (the placeholder, which carries the overlay) opened over app-wide objects that outlive it:
// the tracker, the sounds and the play statistics.
class GameHUDManagerTest : public testsupport::FoundationTest {
public:
    GameHUDManagerTest() {
        world.Service<engine::EventSystem>();
        auto* kept = engine::GameObject::Create("App");
        // Loading a scene must not destroy this object: the fixture keeps plain pointers to its
        // components and reads them after the load.
        engine::Object::DontDestroyOnLoad(kept);
        tracker = kept->AddComponent<ActivityTrackerManager>();
        statistics = kept->AddComponent<InGameAnalyticsManager>();
        audio = MerrowinAudioController::Create(kept->GetTransform());
        // The menu's builder only counts, so menuBuilds tells whether the menu was loaded without
        // building a real one.
        engine::SceneRegistry::Register("MainMenu", [this] { ++menuBuilds; });
    }
    // The calls are shared by all tests and capture locals by reference, so none may stay behind
    // for the next test.
    ~GameHUDManagerTest() override { GameSceneCalls::Current() = {}; }

    // Registers the builder before the load that runs it, then steps three frames so the scene is
    // up when the test goes on. Each build is counted, so loading the same scene again shows in
    // gameBuilds although the active name stays the same.
    void Open(const std::string& scene) {
        engine::SceneRegistry::Register(scene, [this, scene] {
            ++gameBuilds;
            ActivityScene::Build(scene);
        });
        world.Service<engine::SceneManager>().LoadScene(scene);
        Step(3);
    }
    std::string Active() { return world.Service<engine::SceneManager>().ActiveSceneName(); }

    // Presses and releases the mouse at the middle of the named object's screen rectangle; x 100
    // and width 40 give 120. The object must exist and be on the screen. A failed ASSERT here
    // leaves only Tap, and the calling test runs on.
    void Tap(const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        const auto rect = world.Service<engine::ObjectScreenLocator>().ScreenRect(*object);
        ASSERT_TRUE(rect) << name << " is not on the screen";
        const engine::Vector2 centre{rect->x + rect->width / 2, rect->y + rect->height / 2};
        auto& input = world.Service<engine::Input>();
        input.InjectMouseMove(centre);
        input.InjectMouseDown(centre);
        // Press and release fall in separate frames, so the input is seen as down before it is
        // seen as up.
        Step();
        input.InjectMouseUp(centre);
        Step();
    }

    ActivityTrackerManager* tracker = nullptr;
    InGameAnalyticsManager* statistics = nullptr;
    MerrowinAudioController* audio = nullptr;
    int menuBuilds = 0;
    int gameBuilds = 0;
};

TEST_F(GameHUDManagerTest, BackWithAVariantOpenStartsTheGameAgain) {
    Open("BakeryMain");
    // This stored flag is the difference from the next test: with it set Back reloads the game,
    // without it Back goes to the menu.
    engine::PlayerPrefs::SetInt(MerrowinGameConstants::IS_SUB_MENU, 1);
    tracker->CurrentSubActivity = SubActivities::KIDS_BAKERY;
    Tap("BackButton");
    Step(2);
    EXPECT_EQ(Active(), "BakeryMain");
    // One build comes from Open and one from Back. The scene name alone could not tell a reload
    // from a button that did nothing.
    EXPECT_EQ(gameBuilds, 2);
    EXPECT_EQ(menuBuilds, 0);
    EXPECT_EQ(tracker->CurrentSubActivity, SubActivities::KIDS_BAKERY) << "still in the same game";
}

TEST_F(GameHUDManagerTest, BackAtTheTopGoesToTheMainMenuAndCountsNothingAsPlayed) {
    Open("BakeryMain");
    tracker->CurrentSubActivity = SubActivities::KIDS_BAKERY;
    // Music is switched on first, so the check below that it is not playing tests what Back did.
    audio->TurnBackgroundMusicONOFF(true);
    Tap("BackButton");
    Step(2);
    EXPECT_EQ(Active(), "MainMenu");
    EXPECT_EQ(menuBuilds, 1);
    EXPECT_EQ(tracker->CurrentSubActivity, SubActivities::NONE);
    ASSERT_TRUE(audio->backgroundMusic);
    EXPECT_FALSE(audio->backgroundMusic->IsPlaying());
    // The menu is not an activity: leaving a game must not add a played "NONE".
    EXPECT_EQ(statistics->GetActivityPlayedCount(), 0);
}

TEST_F(GameHUDManagerTest, BackInTheGamesThatHandleItThemselvesLoadsNothing) {
    for (const char* scene : {"KidsMusicMain", "BabyPhoneMain"}) {
        // Both games' calls raise the same counter, so exactly 1 also shows that the other game's
        // call stayed quiet. The calls are emptied at the end of each round, before this variable
        // goes out of scope.
        int handled = 0;
        GameSceneCalls::Current().kidsMusicHomeBtnClicked = [&handled] { ++handled; };
        GameSceneCalls::Current().babyPhoneOnBackButtonClicked = [&handled] { ++handled; };
        Open(scene);
        // gameBuilds keeps growing over both rounds, so the comparison needs the value from just
        // after this Open.
        const int builds = gameBuilds;
        Tap("BackButton");
        Step(2);
        EXPECT_EQ(handled, 1) << scene;
        EXPECT_EQ(Active(), scene);
        EXPECT_EQ(gameBuilds, builds) << scene;
        EXPECT_EQ(menuBuilds, 0) << scene;
        GameSceneCalls::Current() = {};
    }
}

TEST_F(GameHUDManagerTest, BackInTheFarmResetsTheBarnOnlyAfterADragOutsideTheSelection) {
    struct Case {
        bool dragged;
        bool reset;
    };
    // Without a drag the farm's back call must not run; with one it must run exactly once. Both
    // cases end in the menu.
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        int resets = 0;
        GameSceneCalls::Current().farmFirstItemDragged = [c] { return c.dragged; };
        GameSceneCalls::Current().farmOnclickBack = [&resets] { ++resets; };
        Open("FarmAnimals");
        Tap("BackButton");
        Step(2);
        EXPECT_EQ(resets, c.reset ? 1 : 0) << c.dragged;
        EXPECT_EQ(Active(), "MainMenu") << "and then the usual way out";
        GameSceneCalls::Current() = {};
    }
}

TEST_F(GameHUDManagerTest, BackHidesTheHand) {
    Open("KidsMusicMain");  // the game keeps the scene, so the hand can be watched
    auto* tutorial = TutorialController::Instance();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(tutorial->IsTutorialOn()) << "a first visit";
    // The hand does not show at once; these frames let it appear, otherwise the last check would
    // pass without Back hiding anything.
    Step(40);
    ASSERT_TRUE(tutorial->pointer->ActiveSelf());
    Tap("BackButton");
    EXPECT_FALSE(tutorial->pointer->ActiveSelf());
}

TEST_F(GameHUDManagerTest, DoneRunsThePhasesListenersAtThePressAndTheCompletionAfterThePulse) {
    Open("BakeryMain");
    GameHUDManager* hud = GameHUDManager::SP.Get();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->doneButton->ActiveSelf()) << "the placeholder offers Done";
    EXPECT_FALSE(hud->tutorialButton->ActiveSelf()) << "showing Done hides the tutorial button";
    std::vector<std::string> order;
    // Notes at the moment of the call whether Done is still visible, so a listener that ran only
    // after the pulse would record "late".
    hud->AddOnDoneClickedListener([&] { order.push_back(hud->doneButton->ActiveSelf() ? "phase, Done shown" : "late"); });

    Tap("DoneButton");
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(order[0], "phase, Done shown");
    EXPECT_FALSE(hud->DoneButtonEffects->ActiveSelf());
    // Out to 1.2 in 0.4 s and back in 0.4 s; only then is Done hidden.
    Step(20);
    // The pulse takes 0.8 s, which is 48 frames at a sixtieth of a second. Counting the release
    // frame in Tap, the checks fall at frames 21, 43 and 51: near the peak, shortly before the end
    // and just after it.
    EXPECT_GT(hud->doneButton->GetTransform()->LocalScale().x, 1.1f);
    Step(22);
    EXPECT_TRUE(hud->doneButton->ActiveSelf());
    Step(8);
    EXPECT_FALSE(hud->doneButton->ActiveSelf());
    EXPECT_FLOAT_EQ(hud->doneButton->GetTransform()->LocalScale().x, 1.0f) << "back at its size for next time";
    EXPECT_TRUE(hud->tutorialButton->ActiveSelf()) << "the placeholder offers the tutorial again";
}

TEST_F(GameHUDManagerTest, DoneButtonSwitchAlwaysMarksItAndARemovedListenerStaysQuiet) {
    Open("BakeryMain");
    GameHUDManager* hud = GameHUDManager::SP.Get();
    // Cleared by hand so the next call has something to change: SetActiveDoneButton raises the
    // flag even when it is told to hide the button.
    hud->doneButtonEnabled = false;
    hud->SetActiveDoneButton(false);
    EXPECT_TRUE(hud->doneButtonEnabled);
    EXPECT_FALSE(hud->doneButton->ActiveSelf());
    EXPECT_FALSE(hud->DoneButtonEffects->ActiveSelf());

    int calls = 0;
    const auto key = hud->AddOnDoneClickedListener([&calls] { ++calls; });
    hud->RemoveDoneButtonListener(key);
    // Done was hidden above and Tap needs it on the screen, so it is shown again and given a frame
    // before the press.
    hud->SetActiveDoneButton(true);
    Step();
    Tap("DoneButton");
    EXPECT_EQ(calls, 0);
}

TEST_F(GameHUDManagerTest, DoneInTheFlowerShopKeepsItOpenUntilEveryPotIsDone) {
    bool potsDone = false;
    int checks = 0;
    // Reads potsDone by reference, so changing the variable below changes the answer to the next
    // Done.
    GameSceneCalls::Current().flowerShopCheckPots = [&] {
        ++checks;
        return potsDone;
    };
    Open("FlowerShopNew");
    GameHUDManager* hud = GameHUDManager::SP.Get();
    auto* sparkle = engine::GameObject::Create("Sparkle");
    // The sparkle is the witness for the completion: it stays active while a pot is missing and is
    // switched off once the check returns true.
    hud->sparkelEffect = sparkle;
    hud->OnDoneClicked();
    EXPECT_EQ(checks, 1);
    EXPECT_FALSE(hud->doneButton->ActiveSelf());
    EXPECT_TRUE(sparkle->ActiveSelf()) << "an incomplete pot: the shop stays open";
    potsDone = true;
    hud->OnDoneClicked();
    EXPECT_FALSE(sparkle->ActiveSelf());
}

TEST_F(GameHUDManagerTest, WithoutADoneButtonListenersAreNotAdded) {
    // This overlay is made bare, with no buttons assigned. Adding a listener then returns the
    // default key, and both switches must cope with the absent buttons while the Done flag is
    // still raised.
    auto* hud = engine::GameObject::Create("Overlay")->AddComponent<GameHUDManager>();
    EXPECT_EQ(hud->AddOnDoneClickedListener([] {}), engine::HandlerKey{});
    hud->SetActiveDoneButton(true);
    hud->SetActiveTutorialButton(true);
    EXPECT_TRUE(hud->doneButtonEnabled);
    EXPECT_EQ(GameHUDManager::SP.Get(), hud);
}

}  // namespace
