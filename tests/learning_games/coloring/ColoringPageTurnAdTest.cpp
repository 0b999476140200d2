// A page turn asks for an interstitial first: the new picture shows only once the ad is over.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/RawImage.h"
#include "learning_games/coloring/ColoringActivityTable.h"
#include "learning_games/coloring/ColoringActivityManager.h"
#include "learning_games/coloring/ColoringActivityScene.h"
#include "learning_games/coloring/ColoringData.h"
#include "tests/services/ads/AdsFixture.h"

namespace {

// Runs the colouring scene on top of the ads fixture and turns one page while an interstitial can
// be shown. The ads must be started and their quiet time passed before the turn, otherwise no ad
// would hold the picture back. The page index moves at once, but the texture only after the ad
// closes.
class ColoringPageTurnAdTest : public servicestest::AdsFixture {};

TEST_F(ColoringPageTurnAdTest, TheNextPictureShowsAfterTheInterstitial) {
    PlaceAndStart();
    StepToSecondsAfterStart(61);  // past the ads' quiet start
    auto data = std::make_shared<ColoringData>();
    for (int n = 0; n < 2; ++n) {
        auto page = engine::Texture::Create(ColoringActivityTable::kWidth, ColoringActivityTable::kHeight);
        page->Fill({0, 0, 0, 0});
        data->colouringImages.push_back(std::move(page));
    }
    engine::SceneRegistry::Register(ColoringActivityScene::kName, [data] { ColoringActivityScene::Build(data); });
    world.Service<engine::EventSystem>();
    world.Service<engine::SceneManager>().LoadScene(ColoringActivityScene::kName);
    Seconds(1.5);
    ColoringActivityManager* manager = ColoringActivityManager::ColorActivity.Get();
    ASSERT_NE(manager, nullptr);
    // The manager has two buffers and either may hold the current picture, so both are compared
    // with Duplicate.
    auto shown = [manager] {
        return manager->Buffer1->GetTexture() == manager->Duplicate ||
               manager->Buffer2->GetTexture() == manager->Duplicate;
    };
    ASSERT_TRUE(shown());

    // Called directly, so the ad can be checked before any frame passes.
    manager->LoadNewImage(1);
    ASSERT_TRUE(network->ShowingFullScreen()) << "the interstitial is up";
    EXPECT_EQ(ColoringActivityManager::ImageIndex, 1);
    EXPECT_FALSE(shown()) << "the old page stays while the ad shows";
    ASSERT_TRUE(StepUntilNoAd());
    // Leaves a few frames after the ad closes for the picture to be put up.
    Step(3);
    EXPECT_TRUE(shown());
}

}  // namespace
