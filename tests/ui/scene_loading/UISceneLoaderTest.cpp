/*
 * Switches scenes through the loader that owns the overlay and checks its bookkeeping, its
 * refusals and its timers. An accepted LoadScene records the scene being left at once, while the
 * new scene arrives some frames later, so the tests look at the state both before and after
 * waiting. The overlay's state shows in two places, the isActive flag and the alpha of the canvas
 * group. They can disagree, as when the safety timer clears the alpha and leaves the flag set.
 */
#include <gtest/gtest.h>

#include "SceneSwitchingTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/state/LocalDataManager.h"
#include "ui/scene_loading/UISceneLoader.h"

namespace {

class UISceneLoaderTest : public testsupport::SceneSwitchingTest {
public:
    // Splash is entered through the scene manager, not the loader, so PreviousSceneName is still
    // empty when a test starts. The loader's first second is then stepped past, so its hide at the
    // end of that second cannot disturb a test.
    UISceneLoaderTest() {
        Enter("Splash");
        loader = SettledLoader();
    }
    engine::CanvasGroup* Group() { return loader->GetCanvasGroup(); }
    // The fade takes 12 frames at 60 a second, and 20 leave some room. The return type must stay
    // void, since the ASSERT macros cannot be used in a function that returns a value.
    void ShowOverlayFully() {
        loader->NewStartLoader();
        Step(20);  // the 0.2 s fade runs in the fixed step
        ASSERT_EQ(Group()->Alpha(), 1.0f);
    }

    UISceneLoader* loader = nullptr;
};

TEST_F(UISceneLoaderTest, PreviousSceneNameIsTheSceneLeftAndLoadPreviousSceneGoesOneLevelBack) {
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->PreviousSceneName, "");

    loader->LoadScene("ActivitySelection", false);
    EXPECT_EQ(loader->PreviousSceneName, "Splash");  // set as the switch starts
    ASSERT_TRUE(StepUntilScene("ActivitySelection"));
    loader->LoadScene("Story", false);
    ASSERT_TRUE(StepUntilScene("Story"));
    EXPECT_EQ(loader->PreviousSceneName, "ActivitySelection");
    EXPECT_EQ(loader->LastSceneOpened(), "ActivitySelection");

    // Going back is a switch like any other and records "Story" as the scene left. A second call
    // would therefore return to "Story", not go further back to "Splash".
    loader->LoadPreviousScene();
    ASSERT_TRUE(StepUntilScene("ActivitySelection"));
    EXPECT_EQ(loader->PreviousSceneName, "Story");
    EXPECT_TRUE(log.Contains("LOADING PREVIOUS SCENE False ActivitySelection"));
    EXPECT_TRUE(log.Contains("[analytics] screen_view selected activityselection"));
}

TEST_F(UISceneLoaderTest, LoadPreviousSceneGoesToTheMainMenuWhenThereIsNoneOrItWasTheMainMenu) {
    for (const char* previous : {"", "MainMenu"}) {
        // Entering directly leaves the loader's record alone, so the previous name can be set by
        // hand for each case.
        Enter("Story");
        loader->PreviousSceneName = previous;
        log.Clear();
        loader->LoadPreviousScene();
        // The click sound plays, since sound is on in a new state record.
        EXPECT_TRUE(loader->audioSource->IsPlaying());
        EXPECT_TRUE(log.Contains("[analytics] screen_view selected mainmenu"));
        ASSERT_TRUE(StepUntilScene("MainMenu")) << previous;
        EXPECT_EQ(loader->PreviousSceneName, "Story");
    }
}

TEST_F(UISceneLoaderTest, InterruptToMainIsSilentWithSoundOffAndNeverRefused) {
    // A new state record has sound on, so the click would play without this.
    LocalDataManager::Instance()->SaveData().ToggleMusicOrSoundSetting(AudioController::EAudioLayer::Sound, false);
    loader->LoadScene("ActivitySelection", false);
    // The interrupt does not cancel the running switch. "ActivitySelection" still becomes active
    // and "MainMenu" follows, which is why the two waits below stand in this order.
    loader->LoadScene("MainMenu", true);  // while the first switch is under way
    EXPECT_FALSE(loader->audioSource->IsPlaying());
    EXPECT_FALSE(log.Contains("Scene Loading is In Progress"));
    EXPECT_TRUE(StepUntilScene("ActivitySelection"));
    EXPECT_TRUE(StepUntilScene("MainMenu"));
}

TEST_F(UISceneLoaderTest, ASecondLoadDuringASwitchIsRefusedUntilTheSceneHasLoaded) {
    loader->LoadScene("Story", false);
    loader->LoadScene("Video", false);
    EXPECT_TRUE(log.Contains("Scene Loading is In Progress"));
    // The refused call must not touch the record: it names the scene that the first switch is
    // leaving.
    EXPECT_EQ(loader->PreviousSceneName, "Splash");
    ASSERT_TRUE(StepUntilScene("Story"));
    // The further frames show that "Video" was dropped and not queued behind "Story".
    Step(5);
    EXPECT_EQ(Active(), "Story");
    EXPECT_FALSE(loader->isLoadingInProgress);
    loader->LoadScene("Video", false);
    EXPECT_TRUE(StepUntilScene("Video"));
}

TEST_F(UISceneLoaderTest, AnUnknownSceneNameIsRefusedAndLeavesSwitchingFree) {
    // "Rainbow" has a record marked addressable but no scene in this world; the other has neither.
    for (const char* unknown : {"NoSuchScene", "Rainbow"}) {
        log.Clear();
        loader->LoadScene(unknown, false);
        EXPECT_TRUE(log.Contains("load refused")) << unknown;
        // If a refusal left this flag set, the load of "Story" below would be turned away as still
        // in progress.
        EXPECT_FALSE(loader->isLoadingInProgress) << unknown;
        EXPECT_EQ(loader->PreviousSceneName, "") << unknown;
    }
    loader->LoadScene("Story", false);
    EXPECT_FALSE(log.Contains("Scene Loading is In Progress"));
    EXPECT_TRUE(StepUntilScene("Story"));
}

TEST_F(UISceneLoaderTest, AnAddressableRecordGoesThroughTheOnDemandLoaderUnderItsSceneName) {
    const SceneData record = loader->GetSceneFromAddressableAsset("PuzzleActivity");
    ASSERT_TRUE(record.isAddressable);
    EXPECT_EQ(record.sceneName, "PuzzleActivity");
    EXPECT_FALSE(loader->GetSceneFromAddressableAsset("ActivitySelection").isAddressable);

    loader->LoadScene("PuzzleActivity", false);
    // The line is expected before any step, so the choice of the on-demand route is made inside
    // LoadScene. It carries the asset name, while the scene that becomes active goes by the scene
    // name.
    EXPECT_TRUE(log.Contains("label **************** :: " + record.sceneAssetName));
    ASSERT_TRUE(StepUntilScene("PuzzleActivity"));
    EXPECT_TRUE(log.Contains("[analytics] main_category selected puzzleactivity"));
    // The on-demand route reports main_category, the direct one screen_view; a load must not be
    // reported both ways.
    EXPECT_FALSE(log.Contains("[analytics] screen_view"));
    EXPECT_EQ(loader->PreviousSceneName, "Splash");
    EXPECT_FALSE(loader->isLoadingInProgress);
}

TEST_F(UISceneLoaderTest, LoadSceneNeverShowsTheOverlayButLoadPreviousSceneDoesForVideo) {
    loader->LoadScene("Video", false);
    Step();
    EXPECT_FALSE(loader->isActive);
    EXPECT_EQ(Group()->Alpha(), 0.0f);
    ASSERT_TRUE(StepUntilScene("Video"));

    loader->LoadScene("Story", false);
    ASSERT_TRUE(StepUntilScene("Story"));
    loader->LoadPreviousScene();  // back to "Video"
    EXPECT_TRUE(loader->isActive);

    ASSERT_TRUE(StepUntilScene("Video"));
    // Now the way back leads from "Video" to "Story", showing that the overlay depends on the
    // scene gone to and not on the one left.
    loader->PreviousSceneName = "Story";
    // Cleared by hand because the trip to "Video" set it, and the last check could not tell an old
    // value from a new one.
    loader->isActive = false;
    loader->LoadPreviousScene();
    EXPECT_FALSE(loader->isActive);
}

TEST_F(UISceneLoaderTest, IsComingBackToActivityAndTheOverlayKeptAwayFromTheSelection) {
    struct Case {
        const char* active;
        const char* previous;
        bool comingBack;
        bool overlayShown;
    };
    // An activity entered from "ActivitySelection" counts as coming back, and so does either
    // direction between the two tracing scenes. The overlay is held back only in the rows that
    // come from the selection, so the tracing rows are true in both columns. "Story" from the
    // selection does not count.
    const Case cases[] = {
        {"ColoringActivity", "ActivitySelection", true, false},
        {"PuzzleActivity", "ActivitySelection", true, false},
        {"TracingGame", "TracingMain", true, true},
        {"TracingMain", "TracingGame", true, true},
        {"PuzzleActivity", "MainMenu", false, true},
        {"Story", "ActivitySelection", false, true},
    };
    for (const auto& c : cases) {
        Enter(c.active);
        loader->PreviousSceneName = c.previous;
        // Puts the overlay away, so that a row expecting it shown depends on its own
        // NewStartLoader.
        loader->NewStopLoader();
        EXPECT_EQ(loader->IsComingBackToActivity(), c.comingBack) << c.active << " from " << c.previous;
        loader->NewStartLoader();
        EXPECT_EQ(loader->isActive, c.overlayShown) << c.active << " from " << c.previous;
    }
}

TEST_F(UISceneLoaderTest, DelayStopLoaderHidesAgainOneSecondLater) {
    // The order matters: the hide is already pending when the overlay is shown. At 30 frames, half
    // a second, it is still up; at 70 frames the second has passed and the later show has not
    // cancelled the hide.
    loader->DelayStopLoader();
    loader->NewStartLoader();  // shown within that second
    Step(30);
    EXPECT_TRUE(loader->isActive);
    Step(40);
    EXPECT_FALSE(loader->isActive);
    EXPECT_EQ(Group()->Alpha(), 0.0f);
}

TEST_F(UISceneLoaderTest, TheSafetyTimerTakesAFullyShownOverlayAwayAfterSevenSeconds) {
    ShowOverlayFully();
    loader->Safestop();
    Step(60 * 5);
    // Called 5 s in. The check 6 s later is 11 s after the first call, so a timer that had not
    // restarted would have hidden the overlay by then. Two more seconds make 8 since the restart,
    // past the seven.
    loader->Safestop();  // restarts the seven seconds
    Step(60 * 6);
    EXPECT_EQ(Group()->Alpha(), 1.0f);
    Step(60 * 2);
    EXPECT_EQ(Group()->Alpha(), 0.0f);
    // The group must also stop catching clicks, or an invisible overlay would still block the
    // scene beneath it.
    EXPECT_FALSE(Group()->BlocksRaycasts());
    EXPECT_TRUE(loader->isActive);  // nothing else changes
}

TEST_F(UISceneLoaderTest, TheSafetyTimerLeavesAHalfFadedOverlayAlone) {
    ShowOverlayFully();
    // The timer acts on a fully shown overlay, so at half alpha nothing may change even after 8 s,
    // one second past its limit.
    Group()->SetAlpha(0.5f);
    loader->Safestop();
    Step(60 * 8);
    EXPECT_EQ(Group()->Alpha(), 0.5f);
    EXPECT_TRUE(Group()->BlocksRaycasts());
}

TEST_F(UISceneLoaderTest, TheLoaderIsMadeOnceAndKeptAcrossScenes) {
    EXPECT_EQ(loader->GetTransform()->Parent()->GetGameObject()->Name(), UISceneLoader::kContainerName);
    loader->LoadScene("Story", false);
    ASSERT_TRUE(StepUntilScene("Story"));
    EXPECT_EQ(UISceneLoader::Instance(), loader);
    // Counts the loaders themselves, which also catches a duplicate that Instance() would not
    // return.
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<UISceneLoader>(true).size(), 1u);
}

}  // namespace
