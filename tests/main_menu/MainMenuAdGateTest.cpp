/*
 * Checks when a tap on a ferris wheel cabin must wait for a rewarded ad before its scene opens.
 * The fixture keeps an ad map that marks BakeryMain and leaves FarmAnimals unmarked, and a
 * scripted network counts the ads shown. Each test picks an edition, enters the menu, then taps
 * through FerrisWheelController and watches the active scene. The edition has to be set before the
 * menu is entered, and cabins are looked up again after each entry.
 */
#include <gtest/gtest.h>

#include "tests/services/ads/AdsFixture.h"
#include "engine/events/EventSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "main_menu/FerrisCabin.h"
#include "main_menu/FerrisWheelController.h"
#include "main_menu/MainMenuScene.h"
#include "services/rewarded_ads/RewardAdJsonController.h"
#include "ui/back_key/HardwareInputManager.h"
#include "ui/scene_loading/UISceneLoader.h"

namespace {

using engine::GameObject;

// The wheel's rewarded-ad gate over the scripted ads network, with the ad map marking the bakery cabin.
class MainMenuAdGateTest : public servicestest::AdsFixture {
public:
    MainMenuAdGateTest() {
        engine::SceneRegistry::Register(MainMenuScene::kName, &MainMenuScene::Build);
        // Empty builders are enough, since the tests look at the active scene's name and not at
        // its contents.
        for (const char* scene : {"BakeryMain", "FarmAnimals"}) engine::SceneRegistry::Register(scene, [] {});
        world.Service<engine::EventSystem>();
        NewRemoteServices::ENABLE_REWARD_AD = true;
        PlaceAndStart();
        map = GameObject::Create("RewardAdJsonController")->AddComponent<RewardAdJsonController>();
        // Each menu visit loads a scene; the map has to outlive that, because a mark cleared on
        // one visit is read on the next.
        engine::Object::DontDestroyOnLoad(map->GetGameObject());
        Step();
        // Filled in after a frame has passed, so the component's start-up comes before the test's
        // own list.
        map->categoriesList = {{"BakeryMain", true, 0, {}}, {"FarmAnimals", false, 0, {}}};
    }
    ~MainMenuAdGateTest() override {
        // These are static and would carry over into the next test in the process.
        NewRemoteServices::ENABLE_REWARD_AD = false;
        HardwareInputManager::OnBack.Clear();
    }
    // The edition is held in three places, the application's package id, PackageName and
    // IsHopscape, which are set together so that they agree.
    void UseEdition(bool merrowin) {
        const char* package =
            merrowin ? MerrowinGameConstants::MERROWIN_BUNDLE_ID : MerrowinGameConstants::MOSSY_PIP_BUNDLE_ID;
        world.Service<engine::Application>().SetPackageId(package);
        TheAllMotherOfInit::PackageName = package;
        LocalDataManager::Instance()->IsHopscape = merrowin;
    }
    void EnterMenu() {
        UISceneLoader::Instance()->PreviousSceneName = "FarmAnimals";
        scenes.LoadScene(MainMenuScene::kName);
        Step(2);
    }
    // Gives null when no cabin's object bears the key.
    static FerrisCabin* Cabin(const std::string& key) {
        for (auto* cabin : GameObject::FindObjectsOfType<FerrisCabin>(true)) {
            if (cabin->GetGameObject()->Name() == key) return cabin;
        }
        return nullptr;
    }
    std::size_t Shows() const { return network->Calls().Count("Show"); }
    // Steps until the scene is active or the limit of 240 is reached, so a scene that never opens
    // gives false instead of a hang.
    bool Opens(const char* scene) {
        return StepUntil([&] { return scenes.ActiveSceneName() == scene; }, 240);
    }

    RewardAdJsonController* map = nullptr;
    engine::SceneManager& scenes = world.Service<engine::SceneManager>();
};

TEST_F(MainMenuAdGateTest, AMarkedCabinOpensAfterItsAdOnceAndIsFreeOnTheNextVisit) {
    UseEdition(true);
    EnterMenu();
    FerrisCabin* bakery = Cabin("BakeryMain");
    ASSERT_TRUE(bakery->Reward_Ad_Status);
    EXPECT_TRUE(bakery->AdIcon->ActiveSelf());
    EXPECT_FALSE(Cabin("FarmAnimals")->AdIcon->ActiveSelf());
    FerrisWheelController::Instance()->OnClick(bakery);
    ASSERT_TRUE(network->ShowingFullScreen());
    EXPECT_EQ(scenes.ActiveSceneName(), MainMenuScene::kName) << "the category waits for the ad";
    // Taps while the ad is up, on the same cabin and on another, ask for no second ad and open nothing.
    FerrisWheelController::Instance()->OnClick(bakery);
    FerrisWheelController::Instance()->OnClick(Cabin("FarmAnimals"));
    EXPECT_EQ(Shows(), 1u);
    ASSERT_TRUE(StepUntilNoAd());
    ASSERT_TRUE(Opens("BakeryMain"));
    EXPECT_EQ(Shows(), 1u);
    EXPECT_EQ(reports, std::vector<std::string>{"[ad] rewarded_interstitial"});
    EXPECT_FALSE(map->GetMainGategoryAdStatus("BakeryMain")) << "an ad that really showed clears the mark";

    // The second visit loads the menu scene anew, so the earlier bakery pointer must not be used
    // from here on.
    EnterMenu();
    EXPECT_FALSE(Cabin("BakeryMain")->AdIcon->ActiveSelf());
    FerrisWheelController::Instance()->OnClick(Cabin("BakeryMain"));
    EXPECT_FALSE(network->ShowingFullScreen());
    EXPECT_TRUE(Opens("BakeryMain"));
    EXPECT_EQ(Shows(), 1u);
}

TEST_F(MainMenuAdGateTest, NoAdIsAskedForInMossyPipOrWhenTheSceneSkipsTheGate) {
    struct Case {
        const char* what;
        bool merrowin;
        bool isClicked;
    };
    // Each case changes one condition of the setup that does show an ad: the first the edition,
    // the second the isClicked flag.
    for (const Case& c : {Case{"Mossy Pip", false, false}, Case{"isClicked", true, true}}) {
        UseEdition(c.merrowin);
        EnterMenu();
        // Set after EnterMenu, on the controller of the menu just loaded.
        FerrisWheelController::Instance()->isClicked = c.isClicked;
        FerrisWheelController::Instance()->OnClick(Cabin("BakeryMain"));
        EXPECT_FALSE(network->ShowingFullScreen()) << c.what;
        EXPECT_TRUE(Opens("BakeryMain")) << c.what;
        // The kept mark also means the second case starts with a marked cabin, so a missing mark
        // can't be why no ad appears.
        EXPECT_TRUE(map->GetMainGategoryAdStatus("BakeryMain")) << c.what << ": the mark stays";
    }
    EXPECT_EQ(Shows(), 0u);
}

}  // namespace
