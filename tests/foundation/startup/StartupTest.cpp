/*
 * Follows the start of the app from the PreSplash scene through Splash to the main menu. Each test
 * prepares preferences, package id or reachability, loads a scene and steps the world, then looks
 * at what TheAllMotherOfInit has done to the preferences, the managers and the active scene.
 * Preferences and package id have to be set before the load, because they are read while Splash
 * starts up. Several results come some frames later, so the number of steps is part of what is
 * tested.
 */
#include <gtest/gtest.h>

#include "FoundationTest.h"
#include "LogCapture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/startup/StartupScenes.h"
#include "foundation/startup/TheAllMotherOfInit.h"
#include "foundation/state/LocalDataManager.h"
#include "platform/reachability/LocalReachability.h"
#include "platform/Platform.h"
#include "services/CloudMessagingManager.h"
#include "ui/dialogs/UIPopupBox.h"

namespace {

using engine::PlayerPrefs;

class StartupTest : public testsupport::FoundationTest {
public:
    StartupTest() {
        engine::SceneRegistry::Register(StartupScenes::kPreSplash, &StartupScenes::BuildPreSplash);
        engine::SceneRegistry::Register(StartupScenes::kSplash, &StartupScenes::BuildSplash);
        // The main menu is registered with an empty builder: the tests need it only as a scene
        // that can become active.
        engine::SceneRegistry::Register("MainMenu", [] {});
        SetPackage("com.brelmor.merrowin");
    }
    void SetPackage(const char* id) { world.Service<engine::Application>().SetPackageId(id); }
    void LoadSplash() {
        scenes.LoadScene(StartupScenes::kSplash);
        Step();
    }
    // There is something to find only after LoadSplash(), which builds the object.
    TheAllMotherOfInit* Init() { return engine::GameObject::FindObjectOfType<TheAllMotherOfInit>(); }
    void ForceReachable(bool reachable) {
        auto& reach = world.Service<platform::Platform>().Get<platform::Reachability>();
        // The cast to a reference throws std::bad_cast if the platform supplies another kind of
        // reachability, so a wrong set-up cannot go unnoticed.
        dynamic_cast<platform::LocalReachability&>(reach).ForceProbe(reachable);
    }

    engine::SceneManager& scenes = world.Service<engine::SceneManager>();
    testsupport::LogCapture log;
};

TEST_F(StartupTest, PreSplashResetsTheFirstEntryFlagAndMovesOnToSplash) {
    // Starts from 3 so that the reset is visible; the default of -1 below tells a stored 0 from a
    // missing entry.
    PlayerPrefs::SetInt("isFirstEntry", 3);
    scenes.LoadScene(StartupScenes::kPreSplash);
    Step(15);  // the scene loader loads asynchronously
    EXPECT_EQ(PlayerPrefs::GetInt("isFirstEntry", -1), 0);
    EXPECT_EQ(world.GetClock().TargetFrameRate(), 60);
    EXPECT_EQ(scenes.ActiveSceneName(), "Splash");
}

TEST_F(StartupTest, FirstInstallStoresTheVersionAndDeletesNothing) {
    // No version is stored, which marks a first install. The count of 7 goes on to 8, where a wipe
    // would have made it start again.
    PlayerPrefs::SetInt("SessionCount", 7);
    LoadSplash();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Current_AppVersion"), 1.19f);
    EXPECT_EQ(PlayerPrefs::GetInt("SessionCount"), 8);  // counted once more on enabling
    EXPECT_EQ(PlayerPrefs::GetInt("MainmenuPage"), 4);
}

// The order shows in the session count: the old 7 is wiped first and the new session is then
// counted from nothing, giving 1. Wiping after counting would leave no count at all.
TEST_F(StartupTest, AnOlderStoredVersionWipesEveryPreferenceBeforeTheRecordLoads) {
    PlayerPrefs::SetFloat("Current_AppVersion", 1.18f);
    PlayerPrefs::SetInt("SessionCount", 7);
    PlayerPrefs::SetInt("PostersSeen", 1);
    PlayerPrefs::SetString("LogsEnabled", "1");
    LoadSplash();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Current_AppVersion"), 1.19f);
    EXPECT_EQ(PlayerPrefs::GetInt("SessionCount"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("PostersSeen"));
    EXPECT_FALSE(PlayerPrefs::HasKey("LogsEnabled"));
}

TEST_F(StartupTest, EditionFollowsThePackageId) {
    struct Case {
        const char* package;
        bool hopscape;
    };
    // Splash is loaded afresh for every id, since the edition is decided during start-up. An id
    // that is not known gets the same edition as the second one.
    for (const auto& c :
         {Case{"com.brelmor.merrowin", true}, Case{"com.lunabell.pebblix", false}, Case{"org.other", false}}) {
        SetPackage(c.package);
        LoadSplash();
        EXPECT_EQ(TheAllMotherOfInit::PackageName, c.package);
        EXPECT_EQ(LocalDataManager::Instance()->IsHopscape, c.hopscape) << c.package;
    }
}

TEST_F(StartupTest, LoggingFollowsTheExistenceOfItsKeyNotItsValue) {
    // The value 0 still switches logging on, so turning it off takes DeleteKey() and another
    // start, not a different value.
    PlayerPrefs::SetInt("LogsEnabled", 0);
    LoadSplash();
    EXPECT_TRUE(engine::Log::AppLogEnabled());
    PlayerPrefs::DeleteKey("LogsEnabled");
    scenes.LoadScene(StartupScenes::kSplash);
    Step();
    EXPECT_FALSE(engine::Log::AppLogEnabled());
}

TEST_F(StartupTest, CloudDependencyCheckRaisesItsEventOnALaterFrame) {
    int raised = 0;
    // The handler is added before the scene loads, so an event raised too early would be counted
    // as well.
    TheAllMotherOfInit::FirebaeInitIsDone.Add([&] { ++raised; });
    scenes.LoadScene(StartupScenes::kSplash);
    Step();  // the scene is built at the end of this frame
    EXPECT_EQ(raised, 0);
    Step();
    EXPECT_TRUE(TheAllMotherOfInit::isFirebaseInitialized);
    EXPECT_EQ(raised, 1);
}

TEST_F(StartupTest, InitializeOnlineSetsUpPushAndFetchesTheVersion) {
    LoadSplash();
    ForceReachable(true);
    // The counter is static and may already hold calls from earlier, so only the increase is
    // compared.
    const int pushBefore = CloudMessagingManager::initCalls;
    Init()->Initialize();
    EXPECT_EQ(CloudMessagingManager::initCalls, pushBefore + 1);
    // The total is exactly 1, so loading Splash had not asked for the version before Initialize()
    // did.
    EXPECT_EQ(ConfigManager::Instance()->FetchVersionCalls(), 1);
    EXPECT_FALSE(UIPopupBox::Instance()->IsShown());
}

TEST_F(StartupTest, InitializeOfflineShowsTheDialogWhoseOkFetchesTheVersion) {
    LoadSplash();
    ForceReachable(false);
    const int pushBefore = CloudMessagingManager::initCalls;
    Init()->Initialize();
    auto* dialog = UIPopupBox::Instance();
    ASSERT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->Text(), "You are offline.Check your internet connection to continue");
    // OK does not act at once: the steps below cover the button's delay before the version fetch
    // is counted.
    dialog->PressOk();
    Step(15);  // the action follows the button after 0.2 s
    EXPECT_EQ(ConfigManager::Instance()->FetchVersionCalls(), 1);
    EXPECT_EQ(CloudMessagingManager::initCalls, pushBefore);  // no push set-up on this road
}

TEST_F(StartupTest, ConfigurationLoadedOpensTheMainMenuAfterTheLogoOnAFirstRun) {
    // PostersSeen is not set here, which makes this a first run, and the menu has to wait for the
    // logo.
    LoadSplash();
    ConfigManager::OnConfigLoaded.Invoke();
    // After 100 steps the clip is still running, so the scene must not have changed; 130 in total
    // take it past the end and leave time for the load.
    Step(100);  // the logo clip is 2 s long
    EXPECT_EQ(scenes.ActiveSceneName(), "Splash");
    Step(30);
    EXPECT_EQ(scenes.ActiveSceneName(), "MainMenu");
}

TEST_F(StartupTest, ConfigurationLoadedOpensTheMainMenuAtOnceOncePostersWereSeen) {
    PlayerPrefs::SetInt("PostersSeen", 1);
    LoadSplash();
    ConfigManager::OnConfigLoaded.Invoke();
    // Far fewer steps than the logo clip needs, so reaching the menu here shows that it was not
    // waited for.
    Step(15);  // the scene loader loads asynchronously
    EXPECT_EQ(scenes.ActiveSceneName(), "MainMenu");
}

TEST_F(StartupTest, DisablingDropsEveryConfigurationHandler) {
    LoadSplash();
    auto* init = Init();
    init->SetEnabled(false);
    EXPECT_TRUE(ConfigManager::OnConfigLoaded.Empty());
    // Switching off and on again would leave two handlers if disabling dropped none, and the main
    // menu would then be asked for twice. The count must stay at 1.
    init->SetEnabled(true);
    init->SetEnabled(false);
    init->SetEnabled(true);
    EXPECT_EQ(ConfigManager::OnConfigLoaded.Count(), 1u);
    // Deactivating the whole object is a second way to disable the component and must drop the
    // handler just the same.
    init->GetGameObject()->SetActive(false);
    init->GetGameObject()->SetActive(true);
    EXPECT_EQ(ConfigManager::OnConfigLoaded.Count(), 1u);
}

}  // namespace
