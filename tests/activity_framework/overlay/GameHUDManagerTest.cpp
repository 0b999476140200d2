/*
 * Drives the in-game overlay through its back and Done buttons and checks where the child lands,
 * which phase is open and what state is left behind. The fixture keeps the tracker, sounds and
 * statistics on an object that survives scene loads, and counts scene builds, so a reload shows as
 * a second build. Tests open a placeholder scene or one built around a given game's controller,
 * press a button or the escape key, step some frames and read the result. A derived fixture builds
 * the flower shops for the Done rules of that game.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "activity_framework/ActivityScene.h"
#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "activity_framework/phases/BaseGameController.h"
#include "activity_framework/tracking/CheckingActivityName.h"
#include "activity_framework/phases/GameController.h"
#include "activity_framework/overlay/GameHUDBuilder.h"
#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/SceneSystems.h"
#include "activity_framework/finish_screen/ScreenCaptureManager.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "arrangement_games/farm_animals/FarmAnimalsGameController.h"
#include "activity_framework/placeholders/PlaceHolder.h"
#include "arrangement_games/farm_animals/FarmItemPlaceholder.h"
#include "arrangement_games/flower_shop/FlowerDecorationPhase.h"
#include "arrangement_games/flower_shop/FlowerPotDataController.h"
#include "arrangement_games/kids_music/KidsMusicGameController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/events/EventSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "foundation/progress/InGameAnalyticsManager.h"
#include "main_menu/ParentalLockSystem.h"
#include "roleplay_games/baby_phone/BabyPhoneGameController.h"
#include "roleplay_games/dress_up/KDGameController.h"
#include "roleplay_games/kids_salon/KidsSaloonGameController.h"
#include "roleplay_games/pet_salon/PetSaloonGameController.h"
#include "tests/activity_framework/GameSceneHooks.h"
#include "tests/foundation/FoundationTest.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/pages/GameInitializer.h"
#include "ui/pages/ManagerFactory.h"
#include "ui/scene_loading/AddressableManager.h"
#include "ui/scene_loading/UISceneLoader.h"

namespace {

using com::Merrowin::Core::GameController;
using com::Merrowin::Core::GameHUDManager;
using com::Merrowin::Core::Phase;

// OpenGame gives this name to phase 0, so a game opened there stays in its selection until a test
// calls ActivateNextPhase.
constexpr const char* kSelectionPhase = "Selection Phase";

// A game scene (the placeholder, which carries the overlay) opened over app-wide objects that outlive it:
// the tracker, the sounds and the play statistics.
class GameHUDManagerTest : public testsupport::FoundationTest {
public:
    // The games' calls, as the app registers them.
    testsupport::GameSceneHooks gameHooks;

    GameHUDManagerTest() {
        world.Service<engine::EventSystem>();
        auto* kept = engine::GameObject::Create("App");
        // Without this the first LoadScene would destroy the object, and the three pointers taken
        // below would dangle.
        engine::Object::DontDestroyOnLoad(kept);
        tracker = kept->AddComponent<ActivityTrackerManager>();
        statistics = kept->AddComponent<InGameAnalyticsManager>();
        audio = MerrowinAudioController::Create(kept->GetTransform());
        // The menu scene is nothing but a counter: loading it makes it the active scene and adds
        // one to menuBuilds.
        engine::SceneRegistry::Register("MainMenu", [this] { ++menuBuilds; });
        // The hardware back key reaches the scene through the app's initializer.
        engine::TemplateRegistry::Register(ParentalLockSystem::kTemplatePath, &ParentalLockSystem::BuildTemplate);
        Kestrelwood::Common::GameInitializer::PlaceOnce();
        Kestrelwood::Common::ManagerFactory::Refresh();
    }
    ~GameHUDManagerTest() override {
        // The barn count is static, so a value left by the farm test would leak into whichever
        // test runs next.
        FarmItemPlaceholder::barnItemCount = 0;
        Kestrelwood::Common::ManagerFactory::Refresh();
    }

    void Open(const std::string& scene) {
        // The builder runs again on any later load of the same name, so a game that starts itself
        // over raises gameBuilds from 1 to 2.
        engine::SceneRegistry::Register(scene, [this, scene] {
            ++gameBuilds;
            ActivityScene::Build(scene);
        });
        world.Service<engine::SceneManager>().LoadScene(scene);
        Step(3);
    }
    // A game's scene as its builder makes it: the scene's systems, the variant name, the overlay with its
    // hand and the game's own controller with a selection and a play phase; `place` adds the game's other
    // parts (and phases) before the scene wakes.
    template <class Game>
    Game* OpenGame(const std::string& scene, std::function<void(engine::GameObject* root, Game* game)> place = {}) {
        // The function is captured by value because the registered builder outlives this call and
        // may run on a later load.
        engine::SceneRegistry::Register(scene, [this, scene, place] {
            ++gameBuilds;
            auto* root = engine::GameObject::Create(scene);
            // The root stays inactive while the parts are added, so the components wake together
            // at the end and find their phases and fields already filled in.
            root->SetActive(false);
            SceneSystems::Place(root->GetTransform());
            auto* systems = engine::GameObject::Create("GameSystems", root->GetTransform());
            systems->AddComponent<CheckingActivityName>();
            const GameHUDBuilder::Overlay overlay = GameHUDBuilder::Build(root->GetTransform(), systems);
            auto* game = systems->AddComponent<Game>();
            for (const char* name : {kSelectionPhase, "Play Phase"}) {
                auto* phase = engine::GameObject::Create(name, root->GetTransform())->AddComponent<Phase>();
                // Phases begin switched off, so none is open merely because the scene woke.
                phase->GetGameObject()->SetActive(false);
                game->phases.push_back(phase);
            }
            GameHUDBuilder::AddTutorial(systems, overlay);
            if (place) place(root, game);
            root->SetActive(true);
        });
        world.Service<engine::SceneManager>().LoadScene(scene);
        Step(3);
        // The game is made inside the builder, so it is fetched through the singleton after the
        // load. The cast gives null when the controller is of another type. EXPECT is used because
        // a gtest ASSERT can't leave a function that returns a value; callers have to check the
        // pointer themselves.
        auto* game = dynamic_cast<Game*>(GameController::Instance());
        EXPECT_NE(game, nullptr) << scene;
        return game;
    }
    std::string Active() { return world.Service<engine::SceneManager>().ActiveSceneName(); }

    using WorldTest::Tap;
    // Finds the object by name and passes it to the base class's Tap, which the using line keeps
    // visible beside this overload. The ASSERT leaves only this helper, so a test goes on after a
    // missing button and fails on its later checks.
    void Tap(const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        Tap(*object);
    }

    // These three belong to the App object, not to the fixture, and are never deleted here.
    ActivityTrackerManager* tracker = nullptr;
    InGameAnalyticsManager* statistics = nullptr;
    MerrowinAudioController* audio = nullptr;
    int menuBuilds = 0;
    int gameBuilds = 0;
};

TEST_F(GameHUDManagerTest, BackWithAVariantOpenStartsTheGameAgain) {
    Open("BakeryMain");
    // The stored 1 is what tells back that a variant is open. With 0 the same press leads to the
    // main menu, as the two-row tests further down show.
    engine::PlayerPrefs::SetInt(MerrowinGameConstants::IS_SUB_MENU, 1);
    tracker->CurrentSubActivity = SubActivities::KIDS_BAKERY;
    Tap("BackButton");
    Step(2);
    EXPECT_EQ(Active(), "BakeryMain");
    EXPECT_EQ(gameBuilds, 2);
    EXPECT_EQ(menuBuilds, 0);
    EXPECT_EQ(tracker->CurrentSubActivity, SubActivities::KIDS_BAKERY) << "still in the same game";
}

TEST_F(GameHUDManagerTest, BackAtTheTopGoesToTheMainMenuAndCountsNothingAsPlayed) {
    Open("BakeryMain");
    tracker->CurrentSubActivity = SubActivities::KIDS_BAKERY;
    // Music is switched on first; otherwise the IsPlaying check at the end would pass without back
    // having stopped anything.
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

TEST_F(GameHUDManagerTest, BackInAnActivityOpenedFromTheSelectionScreenGoesBackThere) {
    int selectionBuilds = 0;
    engine::SceneRegistry::Register("ActivitySelection", [&] { ++selectionBuilds; });
    Open("AnimalFeed");
    // Open loads through the scene manager directly and not through UISceneLoader, so the previous
    // scene has to be named by hand. It is set after opening, just before the press that reads it.
    UISceneLoader::Instance()->PreviousSceneName = "ActivitySelection";
    Tap("BackButton");
    Step(15);
    EXPECT_EQ(Active(), "ActivitySelection");
    EXPECT_EQ(selectionBuilds, 1);
    EXPECT_EQ(menuBuilds, 0);
}

// A scene whose game has no object yet (the placeholder) must still be left, by the button and by the key.
TEST_F(GameHUDManagerTest, BackInAGamesSceneWithoutItsGameTakesTheUsualWayOut) {
    const char* scenes[] = {"BabyPhoneMain", "KidsMusicMain"};
    for (const char* scene : scenes) {
        // Two scenes by two ways of going back make four runs. Each opens its scene afresh, since
        // the run before ended in the main menu.
        for (const bool byKey : {false, true}) {
            Open(scene);
            if (byKey) {
                PressKey("escape");
            } else {
                Tap("BackButton");
            }
            Step(2);
            EXPECT_EQ(Active(), "MainMenu") << scene << (byKey ? " by the key" : " by the button");
        }
    }
}

// A hub game reached from the menu after the child had been on the selection screen: the loader still
// names the selection screen as the previous scene, but the game's back takes the overlay's own road.
TEST_F(GameHUDManagerTest, AHubGameAfterAVisitToTheSelectionScreenKeepsItsOwnWayBack) {
    struct Case {
        int subMenu;
        const char* lands;
        int gameBuilds;
        SubActivities tracked;
    };
    // A variant open starts the game again; at the top the road to the menu resets the sub-activity.
    const Case cases[] = {{1, "BakeryMain", 2, SubActivities::KIDS_BAKERY}, {0, "MainMenu", 1, SubActivities::NONE}};
    int selectionBuilds = 0;
    engine::SceneRegistry::Register("ActivitySelection", [&] { ++selectionBuilds; });
    engine::SceneRegistry::Register("BakeryMain", [this] {
        ++gameBuilds;
        ActivityScene::Build("BakeryMain");
    });
    for (const Case& c : cases) {
        // Reset for each row so that the expected 2 and 1 count that row alone. selectionBuilds is
        // left running: one visit per row gives the 2 checked after the loop.
        gameBuilds = 0;
        // The route matters: the selection screen, back to the menu through the loader, then the
        // game. It leaves PreviousSceneName at ActivitySelection, and the assertion on it makes
        // sure the misleading state really exists before back is pressed.
        world.Service<engine::SceneManager>().LoadScene("ActivitySelection");
        Step(2);
        UISceneLoader::Instance()->LoadScene("MainMenu", true);  // the selection screen's back
        Step(15);
        ASSERT_EQ(Active(), "MainMenu");
        AddressableManager::Instance()->LoadHopscapeActivityScenes("BakeryMain", nullptr);  // the hub's game button
        Step(15);
        ASSERT_EQ(Active(), "BakeryMain");
        ASSERT_EQ(UISceneLoader::Instance()->PreviousSceneName, "ActivitySelection");
        engine::PlayerPrefs::SetInt(MerrowinGameConstants::IS_SUB_MENU, c.subMenu);
        tracker->CurrentSubActivity = SubActivities::KIDS_BAKERY;

        Tap("BackButton");
        Step(2);
        EXPECT_EQ(Active(), c.lands) << c.subMenu;
        EXPECT_EQ(gameBuilds, c.gameBuilds) << c.subMenu;
        EXPECT_EQ(tracker->CurrentSubActivity, c.tracked) << c.subMenu;
    }
    EXPECT_EQ(selectionBuilds, 2) << "only the child's own visits";
}

// Back at the top of a game whose sound controllers (the app's and the scene's) play the game's tune, with
// or without the scene's game controller; how many controllers play the menu's tune then.
int MenuTunesAfterBack(GameHUDManagerTest& test, bool withController) {
    const ClipDetails* menu = test.audio->uiMusicClipData->GetResource().Find(SubActivities::NONE);
    EXPECT_NE(menu, nullptr);
    // -1 differs from both counts the callers expect, 1 and 0, so a missing clip set fails them as
    // well.
    if (!menu) return -1;
    test.Open("BakeryMain");
    test.tracker->CurrentSubActivity = SubActivities::KIDS_BAKERY;
    // A tone made for this test, so a controller found with the menu's clip later on must have
    // been given it by the back press.
    const auto gameTune = engine::AudioClip::Tone("GameTune", 330, 5.0);
    const auto everySound = engine::GameObject::FindObjectsOfType<MerrowinAudioController>();
    for (auto* sounds : everySound) sounds->backgroundMusic->SetClip(gameTune);
    // Destroyed at once, not at the end of the frame, so the back call on the next line already
    // runs without it.
    if (!withController) engine::Object::DestroyImmediate(GameController::Instance());
    // The handler is called directly and the clips are counted before any Step. The scene change
    // that follows takes the scene's own objects with it, and everySound holds plain pointers that
    // would then be dangling.
    GameHUDManager::SP->OnBackButtonClicked();
    EXPECT_EQ(test.tracker->CurrentSubActivity, SubActivities::NONE);
    int count = 0;
    for (const auto* sounds : everySound) {
        if (sounds->backgroundMusic->Clip() == menu->_backgroundMusic) ++count;
    }
    test.Step(4);
    EXPECT_EQ(test.Active(), "MainMenu");
    return count;
}

// The controller picks the clips of the sub-activity just reset: the menu's.
TEST_F(GameHUDManagerTest, BackAtTheTopBringsTheMenusClipsBackThroughTheGamesController) {
    // One, not two: both sound controllers held the game's tune, and the game's controller puts
    // the menu's clip back into a single one of them.
    EXPECT_EQ(MenuTunesAfterBack(*this, true), 1);
}

// With the game's controller gone nobody swaps the clips, so both sound controllers keep the
// game's tune. The helper still checks that the sub-activity is reset and the main menu reached,
// so leaving a game must not depend on the controller.
TEST_F(GameHUDManagerTest, BackAtTheTopWithoutAGameControllerKeepsTheClips) {
    EXPECT_EQ(MenuTunesAfterBack(*this, false), 0);
}

TEST_F(GameHUDManagerTest, TheBackKeyTakesTheOverlaysBackRoad) {
    struct Case {
        int subMenu;
        const char* lands;
        int gameBuilds;
        SubActivities tracked;
    };
    // The button's results, now through the escape key: with a variant open the game is built a
    // second time and keeps its sub-activity, while at the top the menu opens after a single build
    // and the sub-activity is reset.
    const Case cases[] = {{1, "BakeryMain", 2, SubActivities::KIDS_BAKERY}, {0, "MainMenu", 1, SubActivities::NONE}};
    for (const Case& c : cases) {
        gameBuilds = 0;
        Open("BakeryMain");
        engine::PlayerPrefs::SetInt(MerrowinGameConstants::IS_SUB_MENU, c.subMenu);
        tracker->CurrentSubActivity = SubActivities::KIDS_BAKERY;
        PressKey("escape");
        Step(2);
        EXPECT_EQ(Active(), c.lands) << c.subMenu;
        EXPECT_EQ(gameBuilds, c.gameBuilds) << c.subMenu;
        EXPECT_EQ(tracker->CurrentSubActivity, c.tracked) << c.subMenu;
    }
    // Read after both rows, so neither the restart nor the way home may count as a played
    // activity.
    EXPECT_EQ(statistics->GetActivityPlayedCount(), 0);
}

// The kids-music game and the baby phone take back over: from a variant to their picker without reloading
// the scene, and from the picker home marked as finished, which the overlay's own road never writes.
template <class Game>
void CheckBackIsTheGames(GameHUDManagerTest& test, const char* scene) {
    // The game marks itself as finished under its scene's name. A value left from before would
    // break the HasKey check after the first press and make the last check pass for nothing.
    engine::PlayerPrefs::DeleteKey(scene);
    Game* game = test.OpenGame<Game>(scene);
    ASSERT_NE(game, nullptr);
    CheckingActivityName* names = CheckingActivityName::Instances.Get();
    ASSERT_NE(names, nullptr);
    // Three things make up an open variant here: a selected name, the phase after the picker and
    // the stored sub-menu value. The first back press has to undo all of them.
    names->CurrentActivity("variant");
    game->ActivateNextPhase();
    engine::PlayerPrefs::SetInt(MerrowinGameConstants::IS_SUB_MENU, 1);
    // Taken after the scene has opened, so the comparison below shows just the builds that back
    // itself causes.
    const int builds = test.gameBuilds;

    test.Tap("BackButton");
    test.Step(2);
    EXPECT_EQ(game->PhaseIndex(), 0) << scene << ": back at the picker";
    // The default of 1 makes a missing key fail too: the game must have written 0. The finished
    // mark below is read with a default of 0 for the same reason.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MerrowinGameConstants::IS_SUB_MENU, 1), 0) << scene;
    EXPECT_FALSE(names->Currentlyselected_activityName) << scene;
    EXPECT_EQ(test.Active(), scene);
    EXPECT_EQ(test.gameBuilds, builds) << scene << ": the scene is not reloaded";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(scene)) << scene;

    // From the picker, through the hardware key: the game goes home itself.
    test.PressKey("escape");
    test.Step(2);
    EXPECT_EQ(test.Active(), "MainMenu") << scene;
    EXPECT_EQ(engine::PlayerPrefs::GetInt(scene, 0), 1) << scene << ": marked by the game";
}

TEST_F(GameHUDManagerTest, BackInTheGamesThatHandleItThemselvesIsTheirs) {
    CheckBackIsTheGames<com::Merrowin::KidsMusic::KidsMusicGameController>(*this, "KidsMusicMain");
    CheckBackIsTheGames<BabyPhoneGameController>(*this, "BabyPhoneMain");
    // Each game reaches the menu once, by its second press; had the first press gone there as
    // well, the count would be higher.
    EXPECT_EQ(menuBuilds, 2);
}

TEST_F(GameHUDManagerTest, BackInTheFarmResetsTheBarnOnlyAfterADragOutsideTheSelection) {
    struct Case {
        bool dragged;
        bool inSelection;
        bool barnPlaced;
        bool reset;
    };
    // A reset needs three things together: a drag has happened, the selection has been left and a
    // barn is in the scene. The second row has all three and goes from 4 to 0. Each of the others
    // lacks exactly one and stays at 4.
    const Case cases[] = {
        {false, false, true, false},
        {true, false, true, true},
        {true, true, true, false},
        {true, false, false, false},  // no barn in the scene: nothing to reset
    };
    for (const Case& c : cases) {
        // Any start other than zero would do; it has to differ from the value a reset leaves. It
        // is set again for each row because the second row clears it.
        FarmItemPlaceholder::barnItemCount = 4;
        auto* farm = OpenGame<FarmAnimalsGameController>(
            "FarmAnimals", [&c](engine::GameObject* root, FarmAnimalsGameController* game) {
                game->FirstItemDragged = c.dragged;
                if (!c.barnPlaced) return;
                engine::GameObject::Create("Barn", root->GetTransform())->AddComponent<FarmItemPlaceholder>();
            });
        ASSERT_NE(farm, nullptr);
        // The game opens in its selection phase, so one step forward is enough to leave it.
        if (!c.inSelection) farm->ActivateNextPhase();
        Tap("BackButton");
        Step(2);
        EXPECT_EQ(FarmItemPlaceholder::barnItemCount, c.reset ? 0 : 4) << c.dragged << c.inSelection << c.barnPlaced;
        EXPECT_EQ(Active(), "MainMenu") << "and then the usual way out";
    }
}

TEST_F(GameHUDManagerTest, DoneSwitchesOffTheDressUpAndSalonEffectsAtThePress) {
    struct Case {
        const char* scene;
        std::function<void(engine::GameObject* effect)> open;
    };
    // The three controllers keep their star effect in differently named fields, so each row opens
    // its own game type and hooks the shared effect in before the scene wakes. The dress-up game
    // gets the same object in both its final effect and its list.
    const Case cases[] = {
        {"KidsDressingMain",
         [this](engine::GameObject* effect) {
             OpenGame<com::Merrowin::Core::KDGameController>(
                 "KidsDressingMain", [effect](engine::GameObject*, com::Merrowin::Core::KDGameController* game) {
                     game->finalStarEffect = effect;
                     game->effects = {effect};
                 });
         }},
        {"KidsSaloon",
         [this](engine::GameObject* effect) {
             OpenGame<KidsSaloonGameController>(
                 "KidsSaloon", [effect](engine::GameObject*, auto* game) { game->AreaStarEffect = effect; });
         }},
        {"PetSaloonMain",
         [this](engine::GameObject* effect) {
             OpenGame<PetSaloonGameController>(
                 "PetSaloonMain", [effect](engine::GameObject*, auto* game) { game->FinalAreaStarEffect = effect; });
         }},
    };
    for (const Case& c : cases) {
        auto* effect = engine::GameObject::Create("StarEffect");
        // The effect is created before the game's scene is loaded and has to survive that load, as
        // the scene's controller points to it.
        engine::Object::DontDestroyOnLoad(effect);
        c.open(effect);
        GameHUDManager* hud = GameHUDManager::SP.Get();
        hud->SetActiveDoneButton(true);
        Step();
        Tap("DoneButton");
        // Checked with no further Step after the tap: the effect must go off with the press
        // itself. Done still being visible on the next line shows that the completion has not run
        // yet.
        EXPECT_FALSE(effect->ActiveSelf()) << c.scene;
        EXPECT_TRUE(hud->doneButton->ActiveSelf()) << c.scene << ": before the pulse ends";
    }
}

TEST_F(GameHUDManagerTest, BackHidesTheHand) {
    // A game that keeps its scene on back, so the hand can be watched.
    com::Merrowin::Core::SceneHooks::For("KidsMusicMain").back = [] { return true; };
    Open("KidsMusicMain");
    auto* tutorial = TutorialController::Instance();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(tutorial->IsTutorialOn()) << "a first visit";
    // Forty frames give the hand time to appear. Without the assertion that follows, the last
    // check could pass on a hand that had never been shown.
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
    // The listener notes whether Done was still visible when it ran. That separates a call made at
    // the press from one made with the completion, which hides the button.
    hud->AddOnDoneClickedListener(
        [&] { order.push_back(hud->doneButton->ActiveSelf() ? "phase, Done shown" : "late"); });

    Tap("DoneButton");
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(order[0], "phase, Done shown");
    EXPECT_FALSE(hud->DoneButtonEffects->ActiveSelf());
    // Out to 1.2 in 0.4 s and back in 0.4 s; only then is Done hidden.
    Step(20);
    // Taking a step as a sixtieth of a second, each half of the pulse lasts 24 steps and the whole
    // 48. At 20 the button is near its largest, at 42 the pulse is still running and at 50 it is
    // over, so Done is hidden by then.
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
    // Cleared by hand so that the call below can be seen setting it. The flag becomes true even
    // when the switch hides the button, so it must not be read as a sign that Done is on screen.
    hud->doneButtonEnabled = false;
    hud->SetActiveDoneButton(false);
    EXPECT_TRUE(hud->doneButtonEnabled);
    EXPECT_FALSE(hud->doneButton->ActiveSelf());
    EXPECT_FALSE(hud->DoneButtonEffects->ActiveSelf());

    int calls = 0;
    const auto key = hud->AddOnDoneClickedListener([&calls] { ++calls; });
    hud->RemoveDoneButtonListener(key);
    // Done is shown again so that the tap reaches a live button; a count of zero then comes from
    // the removal and not from a missed press.
    hud->SetActiveDoneButton(true);
    Step();
    Tap("DoneButton");
    EXPECT_EQ(calls, 0);
}

// The flower shop: three shops of two pots; each pot, unless told otherwise, finished (vase and flower placed).
class FlowerShopTest : public GameHUDManagerTest {
public:
    void OpenShop(int selected) {
        // A test may open several shops in a row. The old pointers belong to a scene that the next
        // load replaces, so they are dropped before the builder fills them again.
        shop = nullptr;
        pots.clear();
        game = OpenGame<com::Merrowin::Core::BaseGameController>(
            "FlowerShopNew", [this](engine::GameObject* root, com::Merrowin::Core::BaseGameController* controller) {
                auto* object = engine::GameObject::Create("Decoration Phase", root->GetTransform());
                object->SetActive(false);
                shop = object->AddComponent<FlowerDecorationPhase>();
                // Inserted between the selection and the play phase, which makes it index 1. One
                // ActivateNextPhase reaches it from the selection, and a finished shop moves on to
                // the play phase at index 2.
                controller->phases.insert(controller->phases.begin() + 1, shop);
                for (auto* set : {&shop->Shop1PlaceHolderController, &shop->Shop2PlaceHolderController,
                                  &shop->Shop3PlaceHolderController}) {
                    for (int n = 0; n < 2; ++n) {
                        auto* pot = engine::GameObject::Create("Pot", object->GetTransform());
                        pot->AddComponent<engine::Image>();
                        auto* data = pot->AddComponent<FlowerPotDataController>();
                        for (auto* target : {&data->MyPotObj, &data->MyFlowerObj}) {
                            auto* placed = engine::GameObject::Create("Target", pot->GetTransform());
                            placed->AddComponent<com::Merrowin::FlowerArrangement::PlaceHolder>()->itemPlaced = true;
                            *target = placed;
                        }
                        pots.push_back(data);
                        set->push_back(pot);
                    }
                }
                engine::GameObject::Create("WaterSprayCanvas", root->GetTransform());
            });
        ASSERT_NE(game, nullptr);
        game->SetSelectedItemId(selected);
        game->ActivateNextPhase();
        ASSERT_EQ(game->currentPhase.Get(), shop);
        hud = GameHUDManager::SP.Get();
        sparkle = engine::GameObject::Create("Sparkle");
        // An object of the test's own takes the effect's place, so its active flag can be read
        // after Done.
        hud->sparkelEffect = sparkle;
        hud->SetActiveDoneButton(true);
    }
    // Pot `index` of shop `shopIndex` is begun but not finished.
    FlowerPotDataController* Pot(int shopIndex, int index) const {
        // The builder appends the pots shop by shop, two at a time, and this index relies on that
        // order: shop 2, pot 1 is entry 2 * 2 + 1 = 5.
        return pots[static_cast<std::size_t>(shopIndex * 2 + index)];
    }
    // The pot keeps its vase but loses its flower.
    void LeaveUnfinished(int shopIndex, int index) {
        // One of the two pieces missing is enough to make a pot unfinished.
        Pot(shopIndex, index)->MyFlowerObj->GetComponent<com::Merrowin::FlowerArrangement::PlaceHolder>()->itemPlaced =
            false;
    }
    bool Blinking(int shopIndex, int index) const { return Pot(shopIndex, index)->Blinking(); }

    // Filled by OpenShop and valid until the next scene is loaded.
    com::Merrowin::Core::BaseGameController* game = nullptr;
    FlowerDecorationPhase* shop = nullptr;
    std::vector<FlowerPotDataController*> pots;
    GameHUDManager* hud = nullptr;
    engine::GameObject* sparkle = nullptr;
};

TEST_F(FlowerShopTest, DoneKeepsTheChosenShopOpenWhileOneOfItsPotsIsUnfinished) {
    struct Case {
        int selected;
        int unfinishedShop;
        bool locked;
    };
    // Pot 1 of the named shop is the unfinished one. Choice 7 falls to the third shop, whose pots
    // are entries 4 and 5; entry 5 lacks its flower, so Done locks. In the last row choice 0 looks
    // at entries 0 and 1 while the unfinished pot is entry 3, so the game moves on.
    const Case cases[] = {
        {0, 0, true},  {1, 1, true}, {2, 2, true}, {7, 2, true},  // past the second variant: the third shop
        {0, 1, false},                                            // another shop's pot does not count
    };
    for (const Case& c : cases) {
        OpenShop(c.selected);
        LeaveUnfinished(c.unfinishedShop, 1);
        engine::GameObject* spray = engine::GameObject::Find("WaterSprayCanvas");
        ASSERT_NE(spray, nullptr);
        // Calls the completion directly instead of tapping, so there is no pulse to wait for: Done
        // and the water spray are already hidden when it returns, whether the shop is finished or
        // not.
        hud->OnDoneClicked();
        EXPECT_FALSE(hud->doneButton->ActiveSelf()) << c.selected << c.unfinishedShop;
        EXPECT_FALSE(spray->ActiveSelf()) << c.selected << c.unfinishedShop;
        EXPECT_EQ(shop->LockButtonClick, c.locked) << c.selected << c.unfinishedShop;
        EXPECT_EQ(Blinking(c.unfinishedShop, 1), c.locked) << c.selected << c.unfinishedShop;
        EXPECT_FALSE(Blinking(c.unfinishedShop, 0)) << "a finished pot does not blink";
        EXPECT_EQ(sparkle->ActiveSelf(), c.locked) << c.selected << c.unfinishedShop;
        Step();
        // A frame passes before the phase is read, because a finished shop moves on later than the
        // call itself. A locked one must still be the current phase after that frame.
        EXPECT_EQ(game->currentPhase.Get() == shop, c.locked) << c.selected << c.unfinishedShop;
    }
}

TEST_F(FlowerShopTest, AFinishedShopIsPicturedWithoutTheOverlayAndMovesOn) {
    OpenShop(0);
    auto* capture = Kestrelwood::Common::ManagerFactory::Get<com::Merrowin::Utils::ScreenCaptureManager>();
    ASSERT_NE(capture, nullptr);
    hud->OnDoneClicked();
    EXPECT_FALSE(shop->LockButtonClick);
    // The order is what counts: the overlay goes off, the picture is taken during the next frame,
    // and only then does the phase change and the overlay return. Changing the phase or showing
    // the canvas earlier would put the wrong things in the picture, so the state is checked on
    // both sides of the Step.
    EXPECT_FALSE(hud->_canvas->Enabled()) << "hidden for the picture";
    EXPECT_FALSE(sparkle->ActiveSelf());
    EXPECT_EQ(game->currentPhase.Get(), shop) << "until the picture is taken";
    Step();
    EXPECT_TRUE(capture->CachedSprite());
    EXPECT_EQ(game->PhaseIndex(), 2);
    EXPECT_TRUE(hud->_canvas->Enabled()) << "shown again with the result";
}

TEST_F(GameHUDManagerTest, DoneInAFlowerShopWithoutItsDecorationPhaseOnlyHidesDone) {
    Open("FlowerShopNew");
    GameHUDManager* hud = GameHUDManager::SP.Get();
    auto* sparkle = engine::GameObject::Create("Sparkle");
    hud->sparkelEffect = sparkle;
    // With no decoration phase to ask, nothing is pictured: the canvas stays on and the sparkle
    // stays lit, whereas a finished shop switches both off.
    hud->OnDoneClicked();
    EXPECT_FALSE(hud->doneButton->ActiveSelf());
    EXPECT_TRUE(sparkle->ActiveSelf());
    EXPECT_TRUE(hud->_canvas->Enabled());
}

TEST_F(GameHUDManagerTest, WithoutADoneButtonListenersAreNotAdded) {
    // A bare component without the builder's buttons. Adding a listener then returns the empty
    // key, which tells the caller that nothing was registered, and both switches have to get by
    // without a button while the enabled flag is still set.
    auto* hud = engine::GameObject::Create("Overlay")->AddComponent<GameHUDManager>();
    EXPECT_EQ(hud->AddOnDoneClickedListener([] {}), engine::HandlerKey{});
    hud->SetActiveDoneButton(true);
    hud->SetActiveTutorialButton(true);
    EXPECT_TRUE(hud->doneButtonEnabled);
    EXPECT_EQ(GameHUDManager::SP.Get(), hud);
}

}  // namespace
