#include <gtest/gtest.h>

#include <algorithm>

#include "tests/foundation/FoundationTest.h"
#include "LogCapture.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "foundation/state/LocalDataManager.h"
#include "main_menu/FerrisCabin.h"
#include "main_menu/FerrisWheelController.h"
#include "main_menu/MainMenuScene.h"
#include "main_menu/ParentalLockSystem.h"
#include "platform/reachability/LocalReachability.h"
#include "platform/Platform.h"
#include "services/NewRemoteServices.h"
#include "ui/back_key/HardwareInputManager.h"
#include "ui/posters/TwennigPosters.h"
#include "ui/scene_loading/UISceneLoader.h"
#include "ui/pages/GameInitializer.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using Kestrelwood::Common::GameInitializer;

class FerrisWheelControllerTest : public testsupport::FoundationTest {
public:
    FerrisWheelControllerTest() {
        engine::Log::SetRunReportEnabled(true);
        SetOnline(false);
    }
    ~FerrisWheelControllerTest() override {
        engine::Log::SetRunReportEnabled(false);
        HardwareInputManager::OnBack.Clear();
    }
    void SetOnline(bool online) {
        auto& reach = world.Service<platform::Platform>().Get<platform::Reachability>();
        dynamic_cast<platform::LocalReachability&>(reach).ForceProbe(online);
    }
    FerrisWheelController* MakeWheel() {
        auto* object = GameObject::Create("FerrisWheelController");
        object->SetActive(false);
        auto* wheel = object->AddComponent<FerrisWheelController>();
        for (auto* icon : {&wheel->rhymesIcon, &wheel->showsIcon, &wheel->storiesIcon})
            *icon = GameObject::Create("icon");
        object->SetActive(true);
        return wheel;
    }

    testsupport::LogCapture log;
    std::vector<std::string> calls;
};

TEST_F(FerrisWheelControllerTest, CreationReplacesTheWholeBackList) {
    HardwareInputManager::OnBack.Add([&] { calls.push_back("old"); });
    HardwareInputManager::OnBack.Add([&] { calls.push_back("older"); });
    MakeWheel();
    EXPECT_EQ(HardwareInputManager::OnBack.Count(), 1u);
    HardwareInputManager::OnBack.Invoke();
    EXPECT_TRUE(calls.empty());
}

TEST_F(FerrisWheelControllerTest, RemoveMainMenuSubTakesOffOnlyTheWheelsHandler) {
    auto* wheel = MakeWheel();
    HardwareInputManager::OnBack.Add([&] { calls.push_back("dialog"); });
    wheel->RemoveMainMenuSub();
    EXPECT_EQ(HardwareInputManager::OnBack.Count(), 1u);
    wheel->RemoveMainMenuSub();  // not on the list any more: nothing happens
    HardwareInputManager::OnBack.Invoke();
    EXPECT_EQ(calls, std::vector<std::string>{"dialog"});
    wheel->ResetBackButtonSubscriptions();
    EXPECT_EQ(HardwareInputManager::OnBack.Count(), 1u);
}

TEST_F(FerrisWheelControllerTest, FirstTimeOfflineMarkerIsTurnedOffAndReportedOnce) {
    struct Case {
        const char* stored;  // nullptr: absent
        const char* after;
        bool reported;
    };
    for (const auto& c : {Case{"True", "false", true}, Case{"false", "false", false}, Case{"true", "true", false},
                          Case{nullptr, "", false}}) {
        log.Clear();
        if (c.stored) {
            PlayerPrefs::SetString(FerrisWheelController::kFirstTimeInternetFalseKey, c.stored);
        } else {
            PlayerPrefs::DeleteKey(FerrisWheelController::kFirstTimeInternetFalseKey);
        }
        MakeWheel();
        EXPECT_EQ(PlayerPrefs::GetString(FerrisWheelController::kFirstTimeInternetFalseKey), c.after) << c.after;
        EXPECT_EQ(log.Contains("[analytics] app_open_first_time selected no_internet"), c.reported) << c.after;
    }
}

TEST_F(FerrisWheelControllerTest, RemoteSettingsAreFetchedAgainOnlyWhenMissingAndOnline) {
    auto* remote = GameObject::Create("NewRemoteServices")->AddComponent<NewRemoteServices>();
    Step(2);  // it registers and makes its own first attempt when it starts
    ASSERT_EQ(NewRemoteServices::Instance(), remote);
    const int first = remote->InitializeRemoteConfigCalls();
    struct Case {
        bool initialized, online;
        int extraCalls;
    };
    for (const auto& c : {Case{false, false, 0}, Case{true, true, 0}, Case{false, true, 1}}) {
        NewRemoteServices::REMOTE_CONFIG_INITIALIZED = c.initialized;
        SetOnline(c.online);
        const int before = remote->InitializeRemoteConfigCalls();
        MakeWheel();
        EXPECT_EQ(remote->InitializeRemoteConfigCalls() - before, c.extraCalls) << c.initialized << c.online;
    }
    EXPECT_EQ(first, 1);
    NewRemoteServices::REMOTE_CONFIG_INITIALIZED = false;
}

TEST_F(FerrisWheelControllerTest, SwitchedOffCategoriesAreHiddenInTheMerrowinEditionOnly) {
    NewRemoteServices::DEACTIVATE_MAIN_CATEGORY_SHOWS = false;
    LocalDataManager::Instance()->IsHopscape = true;
    auto* merrowin = MakeWheel();
    EXPECT_FALSE(merrowin->rhymesIcon->ActiveSelf());
    EXPECT_TRUE(merrowin->showsIcon->ActiveSelf());
    EXPECT_FALSE(merrowin->storiesIcon->ActiveSelf());
    LocalDataManager::Instance()->IsHopscape = false;
    auto* mossyPip = MakeWheel();
    EXPECT_TRUE(mossyPip->rhymesIcon->ActiveSelf());
    EXPECT_TRUE(mossyPip->storiesIcon->ActiveSelf());
    NewRemoteServices::DEACTIVATE_MAIN_CATEGORY_SHOWS = true;
}

TEST_F(FerrisWheelControllerTest, EnablingMarksTheMainMenuShownAndStartingTakesThePostersAway) {
    GameInitializer::MerrowinMainSceneIsLoaded = false;
    auto* posters = GameObject::Create("Posters");
    posters->AddComponent<TwennigPosters>()->SetEnabled(false);
    MakeWheel();
    EXPECT_TRUE(GameInitializer::MerrowinMainSceneIsLoaded);
    Step(2);
    EXPECT_EQ(GameObject::FindObjectOfType<TwennigPosters>(true), nullptr);
}

TEST_F(FerrisWheelControllerTest, ANewerWheelReplacesTheOneKeptAcrossLoads) {
    auto* first = MakeWheel();
    engine::Ref<FerrisWheelController> kept(first);
    auto* second = MakeWheel();
    Step();
    EXPECT_FALSE(kept);
    EXPECT_EQ(FerrisWheelController::instance.Get(), second);
    EXPECT_EQ(HardwareInputManager::OnBack.Count(), 1u);
}

class MainMenuSceneTest : public testsupport::FoundationTest {
public:
    MainMenuSceneTest() {
        engine::SceneRegistry::Register(MainMenuScene::kName, &MainMenuScene::Build);
        engine::SceneRegistry::Register("ColoringActivity", [] {});
        world.Service<engine::Application>().SetPackageId("com.brelmor.merrowin");
        LocalDataManager::Instance()->IsHopscape = true;
    }
    ~MainMenuSceneTest() override { HardwareInputManager::OnBack.Clear(); }
    FerrisCabin* Cabin(const std::string& scene) {
        for (auto* cabin : GameObject::FindObjectsOfType<FerrisCabin>(true)) {
            if (cabin->sceneName == scene) return cabin;
        }
        return nullptr;
    }
    engine::SceneManager& scenes = world.Service<engine::SceneManager>();
};

TEST_F(MainMenuSceneTest, TheWheelHoldsACabinPerCategoryAndATapOpensItsScene) {
    scenes.LoadScene(MainMenuScene::kName);
    Step(2);
    ASSERT_NE(FerrisWheelController::instance.Get(), nullptr);
    ASSERT_NE(Cabin("Story"), nullptr);
    EXPECT_FALSE(Cabin("Story")->GetGameObject()->ActiveSelf()) << "stories are switched off by default";
    FerrisCabin* coloring = Cabin("ColoringActivity");
    ASSERT_NE(coloring, nullptr);
    EXPECT_TRUE(coloring->GetGameObject()->ActiveInHierarchy());
    coloring->OnCabinClicked();
    Step(60);  // the load starts a frame later and runs asynchronously
    EXPECT_EQ(scenes.ActiveSceneName(), "ColoringActivity");
    EXPECT_NE(FerrisWheelController::instance.Get(), nullptr) << "the wheel is kept across loads";
}

TEST_F(MainMenuSceneTest, OnlyTheTappedCabinShowsTheLoadProgress) {
    scenes.LoadScene(MainMenuScene::kName);
    Step(2);
    auto fill = [](const engine::Ref<FerrisCabin>& cabin) {
        return cabin && cabin->progressImage ? cabin->progressImage->FillAmount() : 0.0f;
    };
    engine::Ref<FerrisCabin> tapped = Cabin("ColoringActivity");
    engine::Ref<FerrisCabin> other = Cabin("PuzzleActivity");
    ASSERT_TRUE(tapped && other);
    tapped->OnCabinClicked();
    float tappedMost = 0.0f, otherMost = 0.0f;
    for (int frame = 0; frame < 120 && scenes.ActiveSceneName() == MainMenuScene::kName; ++frame) {
        Step();
        tappedMost = std::max(tappedMost, fill(tapped));
        otherMost = std::max(otherMost, fill(other));
    }
    ASSERT_EQ(scenes.ActiveSceneName(), "ColoringActivity");
    EXPECT_GT(tappedMost, FerrisCabin::kProgressThreshold);
    EXPECT_EQ(otherMost, 0.0f) << "a cabin nobody tapped shows no load";
}

TEST_F(MainMenuSceneTest, TapsWhileACabinsSceneLoadsOpenNothingMoreButTheNextMenuTakesTaps) {
    engine::SceneRegistry::Register("PuzzleActivity", [] {});
    scenes.LoadScene(MainMenuScene::kName);
    Step(2);
    const int loads = scenes.LoadCount();
    Cabin("ColoringActivity")->OnCabinClicked();
    Step();
    Cabin("ColoringActivity")->OnCabinClicked();  // a double tap
    Cabin("PuzzleActivity")->OnCabinClicked();    // another cabin before the first has opened
    Step(120);
    EXPECT_EQ(scenes.ActiveSceneName(), "ColoringActivity");
    EXPECT_EQ(scenes.LoadCount() - loads, 1) << "each extra tap would load and count the scene again";

    scenes.LoadScene(MainMenuScene::kName);
    Step(2);
    Cabin("PuzzleActivity")->OnCabinClicked();
    Step(120);
    EXPECT_EQ(scenes.ActiveSceneName(), "PuzzleActivity");
}

TEST_F(MainMenuSceneTest, TheWheelTurnsInFromSplashAndComesBackWhereItWasLeft) {
    engine::SceneRegistry::Register("Splash", [] {});
    engine::SceneRegistry::Register("PuzzleActivity", [] {});
    auto* loader = UISceneLoader::Instance();
    auto wheelAngle = [] {
        auto* wheel = GameObject::Find("Wheel");
        return wheel ? wheel->GetTransform()->LocalEulerAngles().z : -1000.0f;
    };
    loader->PreviousSceneName = "Splash";
    scenes.LoadScene(MainMenuScene::kName);
    Step(3);
    EXPECT_LT(wheelAngle(), -45.0f) << "the intro turn starts a quarter turn back";
    Step(30);  // half way through the turn
    const float left = wheelAngle();
    EXPECT_GT(left, FerrisWheelController::kIntroStartAngle);
    EXPECT_LT(left, 0.0f);
    scenes.LoadScene("PuzzleActivity");
    Step();
    loader->PreviousSceneName = "PuzzleActivity";
    scenes.LoadScene(MainMenuScene::kName);
    Step(3);
    EXPECT_NEAR(wheelAngle(), left, 3.0f) << "it turned one more frame before the switch";
}

// The menu's back key through the parental gate, with the back-key service and the gate's template.
class MainMenuBackKeyTest : public MainMenuSceneTest {
public:
    MainMenuBackKeyTest() {
        engine::Log::SetRunReportEnabled(true);
        engine::TemplateRegistry::Register(ParentalLockSystem::kTemplatePath, &ParentalLockSystem::BuildTemplate);
    }
    ~MainMenuBackKeyTest() override {
        // The quit hooks reset the singletons' statics (the back-key service's among them).
        world.Shutdown();
        engine::Log::SetRunReportEnabled(false);
        engine::TemplateRegistry::Unregister(ParentalLockSystem::kTemplatePath);
    }
    static void PlaceBackKeyService() {
        engine::Object::DontDestroyOnLoad(GameObject::Create("Input")->AddComponent<HardwareInputManager>());
    }
    void EnterMenu() {
        scenes.LoadScene(MainMenuScene::kName);
        Step(2);
    }
    long long Shown() const { return std::count(log.Lines().begin(), log.Lines().end(), "[gate] shown"); }
    ParentalLockSystem* Gate() { return ParentalLockSystem::Instance(); }
    void BackClosesTheGateAndOpensNoOther(bool serviceFirst);

    engine::Input& input = world.Service<engine::Input>();
    engine::Application& application = world.Service<engine::Application>();
    testsupport::LogCapture log;
};

TEST_F(MainMenuBackKeyTest, BackOnTheMenuOpensTheGateAfterItsDelayAndPassingItQuits) {
    PlaceBackKeyService();
    EnterMenu();
    input.InjectKeyDown("escape");
    Step();
    input.InjectKeyUp("escape");
    EXPECT_FALSE(Gate()->ParentalEnabled) << "0.03 s later";
    Step(3);
    ASSERT_TRUE(Gate()->IsPanelActive);
    EXPECT_EQ(Shown(), 1);
    for (int digit : Gate()->currentPassword) Gate()->OnKeyPadClick(digit);
    Step(70);
    EXPECT_FALSE(application.QuitRequested()) << "not before 1.3 s";
    Step(10);
    EXPECT_TRUE(application.QuitRequested());
    EXPECT_TRUE(log.Contains("[gate] passed"));
}

// Which of the back key's listeners hears it first depends on which was made first; both orders hold.
void MainMenuBackKeyTest::BackClosesTheGateAndOpensNoOther(bool serviceFirst) {
    if (serviceFirst) PlaceBackKeyService();
    Gate();
    if (!serviceFirst) PlaceBackKeyService();
    EnterMenu();
    PressKey("escape");
    Step(3);
    ASSERT_TRUE(Gate()->IsPanelActive);
    PressKey("escape");
    Step(10);
    EXPECT_FALSE(Gate()->IsPanelActive);
    EXPECT_FALSE(Gate()->ParentalEnabled);
    EXPECT_EQ(Shown(), 1);
    EXPECT_TRUE(log.Contains("[gate] cancelled"));
    EXPECT_FALSE(application.QuitRequested());
}

TEST_F(MainMenuBackKeyTest, BackWhileTheGateIsUpClosesItAndOpensNoOther) { BackClosesTheGateAndOpensNoOther(true); }

TEST_F(MainMenuBackKeyTest, BackWhileTheGateIsUpClosesItAndOpensNoOtherWhenTheGateHearsItFirst) {
    BackClosesTheGateAndOpensNoOther(false);
}

TEST_F(MainMenuBackKeyTest, BackInAnotherSceneOpensNoGateThoughTheWheelIsKept) {
    PlaceBackKeyService();
    EnterMenu();
    scenes.LoadScene("ColoringActivity");
    Step(2);
    ASSERT_NE(FerrisWheelController::instance.Get(), nullptr);
    PressKey("escape");
    Step(5);
    EXPECT_FALSE(Gate()->ParentalEnabled);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(MainMenuBackKeyTest, TheAKeyOpensTheQuitGateOnlyInADebugBuild) {
    EnterMenu();
    PressKey("a");
#ifdef NDEBUG
    EXPECT_FALSE(Gate()->ParentalEnabled);
    EXPECT_EQ(Shown(), 0);
#else
    ASSERT_TRUE(Gate()->ParentalEnabled);
    for (int digit : Gate()->currentPassword) Gate()->OnKeyPadClick(digit);
    Step(80);
    EXPECT_TRUE(application.QuitRequested());
#endif
}

}  // namespace
