/*
 * Drives scene loads through the on-demand loader frame by frame and checks what a load leaves
 * behind: the active scene, the analytics log, the factory caches, the overlay and an open dialog.
 * A switch finishes while the world is stepped, so a test starts a load, steps until the scene is
 * active and then looks at the outcome. The manager ends with its scene, which is why the tests
 * fetch it again through Instance() for a later load. The main-scene flag of GameInitializer and
 * the two factories are shared static state, and the base fixture clears the flag before a test
 * begins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "SceneSwitchingTest.h"
#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/scene_loading/AddressableManager.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/dialogs/UIPopupBox.h"
#include "ui/pages/GameInitializer.h"
#include "ui/pages/ManagerFactory.h"
#include "ui/pages/UIFactory.h"

namespace {

using Kestrelwood::Common::GameInitializer;
using Kestrelwood::Common::ManagerFactory;
using Kestrelwood::UI::UIFactory;

// A component that outlives scene loads, so only a refresh can take it out of the factories.
class KeptProbe : public engine::Component {};

class AddressableManagerTest : public testsupport::SceneSwitchingTest {
public:
    // MainMenu is made active first so that a load has a scene to leave; after a refused load it
    // must still be the active one.
    AddressableManagerTest() {
        Enter("MainMenu");
        AddressableManager::onSceneLoadedEvent.Add(
            [this](engine::Scene scene, engine::LoadSceneMode) { raised.push_back(scene.Name()); });
    }

    // The key is passed as the first and the fourth argument, so the tests can wait for a scene
    // named like the key.
    void Load(const std::string& key, const std::string& category = "") {
        AddressableManager::Instance()->DownloadAndLoadTheAddressable(key, nullptr, true, key, nullptr, category);
    }

    // Scene names in the order the event delivered them. The whole vector is compared, so an extra
    // or repeated raise fails as well.
    std::vector<std::string> raised;
};

TEST_F(AddressableManagerTest, DownloadPercentClimbsToOneAsTheSceneLoads) {
    // The reference turns false once its object is destroyed, which the last check depends on; a
    // raw pointer would dangle there.
    engine::Ref<AddressableManager> manager(AddressableManager::Instance());
    Load("PuzzleActivity");
    EXPECT_EQ(manager->DownloadPercent, 0.0f);
    std::vector<float> seen;
    // The percent is read before the step because the step that activates the scene also ends the
    // manager. The frame limit stops a load that never finishes from hanging the test.
    for (int i = 0; i < kEnoughFramesForALoad && Active() != "PuzzleActivity"; ++i) {
        seen.push_back(manager->DownloadPercent);
        Step();
    }
    ASSERT_EQ(Active(), "PuzzleActivity");
    ASSERT_FALSE(seen.empty());
    // Neighbours are compared with "at least", since the percent may stay level for a frame but
    // must not fall.
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    // The engine's 0.81 of the frame before the last reads as 0.9: progress over 0.9, reaching 1 as the
    // scene activates.
    EXPECT_NEAR(seen.back(), 0.9f, 1e-5f);
    EXPECT_FALSE(manager);  // it ended with its scene
}

TEST_F(AddressableManagerTest, TheLoggedValueIsTheKeyOrForVideoTheCategory) {
    struct Case {
        const char* key;
        const char* category;
        const char* logged;
    };
    // The logged value is in lower case. "Rhymes" reaches the log for the key "Video" alone; with
    // "PuzzleActivity" the category is ignored and the key is logged.
    const Case cases[] = {
        {"Video", "Rhymes", "[analytics] main_category selected rhymes"},
        {"Video", "", "[analytics] main_category selected "},
        {"PuzzleActivity", "Rhymes", "[analytics] main_category selected puzzleactivity"},
    };
    for (const auto& c : cases) {
        // Two rows in succession load "Video", so going back to MainMenu makes the second one a
        // real switch. Clearing the log afterwards keeps a line of the previous row from
        // satisfying this one.
        Enter("MainMenu");
        log.Clear();
        Load(c.key, c.category);
        ASSERT_TRUE(StepUntilScene(c.key)) << c.key;
        EXPECT_TRUE(log.Contains(c.logged)) << c.key << " / " << c.category;
    }
}

TEST_F(AddressableManagerTest, AfterTheMainMenuWasEnteredEachLoadRefreshesTheFactoriesAndHidesTheOverlay) {
    // Lets the overlay's own show and hide at start run out first, so that the alpha checked below
    // comes from NewStartLoader.
    UISceneLoader* loader = SettledLoader();
    auto* probe = engine::GameObject::Create("probe")->AddComponent<KeptProbe>();
    engine::Object::DontDestroyOnLoad(probe->GetGameObject());
    AddressableManager::Instance();  // the on-demand loader of the scene is enabled

    // Before the main menu was shown: the caches and the overlay stay as they are.
    ASSERT_EQ(ManagerFactory::Get<KeptProbe>(), probe);
    // These lookups put one entry in each factory: a count of 1 after a load means the cache was
    // left alone, a count of 0 that it was refreshed.
    ASSERT_EQ(UIFactory::Get<KeptProbe>(), probe);
    loader->NewStartLoader();
    Load("PuzzleActivity");
    ASSERT_TRUE(StepUntilScene("PuzzleActivity"));
    EXPECT_EQ(ManagerFactory::Count(), 1u);
    EXPECT_EQ(UIFactory::Count(), 1u);
    EXPECT_TRUE(raised.empty());
    // Asks for more than 0 rather than exactly 1, as the 0.2 s fade may still be running when the
    // scene arrives.
    EXPECT_GT(loader->GetCanvasGroup()->Alpha(), 0.0f);

    // With the flag set, a load now raises the event, empties both factories and takes the overlay
    // away.
    GameInitializer::MerrowinMainSceneIsLoaded = true;
    AddressableManager::Instance()->HopscapeLoadScene("Story");  // a load at once counts too
    ASSERT_TRUE(StepUntilScene("Story"));
    EXPECT_EQ(ManagerFactory::Count(), 0u);
    EXPECT_EQ(UIFactory::Count(), 0u);
    // "PuzzleActivity" is missing from the list because its load ran while the flag was still
    // false.
    EXPECT_EQ(raised, std::vector<std::string>{"Story"});
    EXPECT_EQ(loader->GetCanvasGroup()->Alpha(), 0.0f);
    EXPECT_TRUE(loader->isActive);                       // the slow hide leaves the flag alone
    // Has to follow the counts above, since a lookup fills the cache again.
    EXPECT_EQ(ManagerFactory::Get<KeptProbe>(), probe);  // found again afresh
}

TEST_F(AddressableManagerTest, TheFactoriesNeverHandOutAComponentThatHasGone) {
    auto* first = engine::GameObject::Create("first")->AddComponent<KeptProbe>();
    ASSERT_EQ(ManagerFactory::Get<KeptProbe>(), first);
    ASSERT_EQ(UIFactory::Get<KeptProbe>(), first);
    // Destruction happens within the call, so the next lookups meet a cached component that is
    // gone without a frame having passed.
    engine::Object::DestroyImmediate(first->GetGameObject());
    EXPECT_EQ(ManagerFactory::Get<KeptProbe>(), nullptr);
    EXPECT_EQ(UIFactory::Get<KeptProbe>(), nullptr);
    // A stale entry must not block the type for good: the next lookup has to find the new
    // component.
    auto* second = engine::GameObject::Create("second")->AddComponent<KeptProbe>();
    EXPECT_EQ(ManagerFactory::Get<KeptProbe>(), second);
    EXPECT_EQ(UIFactory::Get<KeptProbe>(), second);
}

TEST_F(AddressableManagerTest, ALoadNeverRunsTheOkActionOfADialogNoLongerShown) {
    int runs = 0;
    UIPopupBox* dialog = UIPopupBox::Instance();
    dialog->SetDataOk("Retry?", EDialogBoxSizes::Medium_Landscape, [&runs] { ++runs; });
    dialog->PressOk();
    // Gives the pressed dialog time to close and run its action once, so a second run caused by
    // the load would show as 2.
    Step(30);
    ASSERT_EQ(runs, 1);

    Load("PuzzleActivity");
    ASSERT_TRUE(StepUntilScene("PuzzleActivity"));
    Step(60);
    EXPECT_EQ(runs, 1);
}

TEST_F(AddressableManagerTest, ALoadClosesAShownDialogWithoutRunningItsActionInTheNextScene) {
    int runs = 0;
    UIPopupBox* dialog = UIPopupBox::Instance();
    dialog->SetDataOk("Retry?", EDialogBoxSizes::Medium_Landscape, [&runs] { ++runs; });
    // The dialog is still open and OK is not pressed, so a run could come only from the load
    // closing it.
    Load("PuzzleActivity");
    ASSERT_TRUE(StepUntilScene("PuzzleActivity"));
    // A second's worth of frames in the new scene gives a delayed action the chance to show
    // itself.
    Step(60);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(runs, 0);
}

TEST_F(AddressableManagerTest, AShownDialogClosedByARefusedLoadStillRunsItsAction) {
    int runs = 0;
    UIPopupBox* dialog = UIPopupBox::Instance();
    dialog->SetDataOk("Retry?", EDialogBoxSizes::Medium_Landscape, [&runs] { ++runs; });
    Load("NoSuchScene");  // the scene it was shown over stays
    Step(60);
    EXPECT_EQ(Active(), "MainMenu");
    EXPECT_FALSE(dialog->IsShown());
    // Nobody presses OK here either: closing is enough to run the action, once, because the scene
    // it was shown over is still active. In the test above the scene changed and the action was
    // dropped.
    EXPECT_EQ(runs, 1);
}

TEST_F(AddressableManagerTest, HopscapeLoadSceneResetsTheTitleNarrationAndActivityOnlyForTheMainMenu) {
    auto* tracker = engine::GameObject::Create("tracker")->AddComponent<ActivityTrackerManager>();
    engine::Object::DontDestroyOnLoad(tracker->GetGameObject());
    for (const char* scene : {"Story", "MainMenu"}) {
        // Both values are set away from their reset state on each pass, so "Story" proves they are
        // kept and "MainMenu" that they are cleared.
        MerrowinAudioController::HopscapeTittleaudioIsPlayed = true;
        tracker->CurrentActivity = SubActivities::JUICER;
        AddressableManager::Instance()->HopscapeLoadScene(scene);
        const bool mainMenu = std::string(scene) == "MainMenu";
        // Checked before any step, so the reset must happen inside the call and not when the scene
        // arrives.
        EXPECT_EQ(MerrowinAudioController::HopscapeTittleaudioIsPlayed, !mainMenu) << scene;
        EXPECT_EQ(tracker->CurrentActivity == SubActivities::NONE, mainMenu) << scene;
        Step();
        EXPECT_EQ(Active(), scene);
        EXPECT_TRUE(log.Contains(std::string("[analytics] screen_view selected ") + (mainMenu ? "mainmenu" : "story")));
    }
}

TEST_F(AddressableManagerTest, LoadHopscapeActivitySceneFillsTheLoaderImageUpToOne) {
    auto* picture = engine::GameObject::Create("loader picture");
    // The picture has to survive the switch, because its fill is read once more after the step
    // that activates the scene.
    engine::Object::DontDestroyOnLoad(picture);
    auto* image = picture->AddComponent<engine::Image>();
    image->SetFillAmount(0);
    AddressableManager::Instance()->LoadHopscapeActivityScenes("ColoringActivity", picture);
    std::vector<float> fills;
    for (int i = 0; i < kEnoughFramesForALoad && Active() != "ColoringActivity"; ++i) {
        // Here the step comes before the reading, so the last sample is taken with the new scene
        // active and must be exactly 1.
        Step();
        fills.push_back(image->FillAmount());
    }
    ASSERT_EQ(Active(), "ColoringActivity");
    for (std::size_t i = 1; i < fills.size(); ++i) EXPECT_GE(fills[i], fills[i - 1]);
    EXPECT_EQ(fills.back(), 1.0f);
    // This way of loading writes no analytics line, unlike the other two used in these tests.
    EXPECT_FALSE(log.Contains("[analytics]"));
}

}  // namespace
