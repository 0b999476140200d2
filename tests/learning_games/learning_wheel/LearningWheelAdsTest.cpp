// The learning wheel with the ads facade over the scripted network: a gated cabin asks for a rewarded ad
// and opens after it, losing its mark only when an ad showed; cabin 8 hides the banner, the others ask for it.
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "learning_games/learning_wheel/LearningWheelScene.h"
#include "learning_games/learning_wheel/RollerCoasterCabin.h"
#include "learning_games/learning_wheel/RollerCoasterController.h"
#include "services/NewRemoteServices.h"
#include "services/rewarded_ads/RewardAdJsonController.h"
#include "tests/services/ads/AdsFixture.h"
#include "ui/back_key/HardwareInputManager.h"
#include "ui/scene_loading/UISceneLoader.h"

namespace {

// Puts the wheel on top of the ads fixture, whose scripted network decides whether ads fill and
// how a show ends.
class LearningWheelAdsTest : public servicestest::AdsFixture {
protected:
    LearningWheelAdsTest() {
        world.Service<engine::EventSystem>();
        engine::SceneRegistry::Register(LearningWheelScene::kName, &LearningWheelScene::Build);
        engine::SceneRegistry::Register("MainMenu", [] {});
    }
    // OnBack is static, so handlers added during a test would otherwise stay on it after the
    // test's objects are gone.
    ~LearningWheelAdsTest() override { HardwareInputManager::OnBack.Clear(); }

    // A map whose "Learning" category marks the given cabins.
    void PlaceMap(const std::vector<bool>& marks) {
        // `marks` is read by position: {false, false, true} gates cabin 2 and gives no entry to
        // cabins from 3 on.
        NewRemoteServices::ENABLE_REWARD_AD = true;
        map = engine::GameObject::Create("RewardAd")->AddComponent<RewardAdJsonController>();
        // Open() loads a new scene, and the map has to survive that load for the cabins to find
        // their marks.
        engine::Object::DontDestroyOnLoad(map->GetGameObject());
        Step();
        RewardAdJsonController::CategoryData data;
        data.name = RollerCoasterCabin::kCategory;
        for (bool mark : marks) data.sub_categories.push_back(RewardAdJsonController::SubCategoryData{"", mark});
        // Assigned after the step above, so the component's start-up is over before its list is
        // replaced.
        map->categoriesList = {data};
    }
    RollerCoasterController* Open() {
        // The scene is loaded directly and not through the loader, so the place to go back to is
        // filled in by hand.
        UISceneLoader::Instance()->PreviousSceneName = "MainMenu";
        scenes.LoadScene(LearningWheelScene::kName);
        Seconds(3);
        return engine::GameObject::FindObjectOfType<RollerCoasterController>();
    }
    bool BannerVisible() const {
        for (const auto& banner : network->Banners())
            if (banner.Visible()) return true;
        return false;
    }
    // The cabin list is static and filled by the wheel, so call this only after Open().
    RollerCoasterCabin* Cabin(int index) {
        return RollerCoasterController::Cabins[static_cast<std::size_t>(index)].Get();
    }

    engine::SceneManager& scenes = world.Service<engine::SceneManager>();
    RewardAdJsonController* map = nullptr;
};

TEST_F(LearningWheelAdsTest, AGatedCabinOpensAfterItsRewardedAdAndLosesItsMark) {
    // The order matters: the network must be told to fill before the services start, the rewarded
    // ad needs a few steps to load, and the map must be in place before the wheel is built.
    network->Script().defaultUnit.fill = true;
    PlaceAndStart();
    driver->InitializeRewardedAd();
    Step(5);
    PlaceMap({false, false, true});
    RollerCoasterController* wheel = Open();
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(Cabin(2)->AdIcon->ActiveSelf());
    EXPECT_FALSE(Cabin(1)->AdIcon->ActiveSelf());

    wheel->OnClick(Cabin(2));
    ASSERT_TRUE(network->ShowingFullScreen());
    EXPECT_TRUE(wheel->StripShowing()) << "the panel waits for the ad";
    ASSERT_TRUE(StepUntilNoAd());
    // The ad closing and the panel opening are not the same moment; these steps let the result
    // reach the wheel.
    Step(3);
    EXPECT_EQ(wheel->CurrentActivityName, "Vegetables");
    EXPECT_FALSE(Cabin(2)->AdIcon->ActiveSelf()) << "a watched ad clears the mark";
    // The status call takes only an index, so the category is chosen first. This checks that the
    // mark is gone from the map's data too, not just that the icon is hidden.
    map->GetCategoryData(RollerCoasterCabin::kCategory, {});
    EXPECT_FALSE(map->GetSubGategoryAdStatus(2));
}

TEST_F(LearningWheelAdsTest, AGatedCabinWhoseAdDidNotShowStillOpensAndKeepsItsMark) {
    network->Script().defaultUnit.fill = true;
    platform::AdShowScript fails;
    // The ad still loads, since fill is on; it fails only when it is shown. That separates this
    // case from one where no ad was available.
    fails.outcome = platform::AdShowScript::Outcome::FailToOpen;
    network->Script().shows = {{platform::AdKind::RewardedInterstitial, fails}};
    PlaceAndStart();
    driver->InitializeRewardedAd();
    Step(5);
    PlaceMap({false, false, true});
    RollerCoasterController* wheel = Open();
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(Cabin(2)->AdIcon->ActiveSelf());
    wheel->OnClick(Cabin(2));
    // No ad closes here, so the test waits for the panel itself.
    EXPECT_TRUE(StepUntil([&] { return wheel->CurrentActivityName == "Vegetables"; }));
    EXPECT_FALSE(network->ShowingFullScreen());
    EXPECT_TRUE(Cabin(2)->AdIcon->ActiveSelf());
}

TEST_F(LearningWheelAdsTest, CabinEightHidesTheBannerAndAnyOtherAsksForIt) {
    network->Script().defaultUnit.fill = true;
    PlaceAndStart();
    RollerCoasterController* wheel = Open();
    ASSERT_NE(wheel, nullptr);
    // The banner has to be seen first, or its absence after cabin 8 would prove nothing.
    ASSERT_TRUE(StepUntil([&] { return BannerVisible(); })) << "the wheel asks for the banner when enabled";

    wheel->OnClick(Cabin(8));
    // Waits out any full-screen ad the tap brought up before looking at the panel and the banner.
    ASSERT_TRUE(StepUntilNoAd());
    Step(3);
    EXPECT_EQ(wheel->CurrentActivityName, "Shapes");
    EXPECT_FALSE(BannerVisible());

    wheel->OnClickBack();
    Step();
    wheel->OnClick(Cabin(3));
    ASSERT_TRUE(StepUntilNoAd());
    // The banner may need some steps to come back after it is asked for, so this waits instead of
    // checking once.
    EXPECT_TRUE(StepUntil([&] { return BannerVisible(); }));
    EXPECT_EQ(wheel->CurrentActivityName, "WildAnimals");
}

}  // namespace
