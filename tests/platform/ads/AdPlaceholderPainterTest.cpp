#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "platform/ads/AdPlaceholderPainter.h"
#include "platform/ads/ScriptedAdsNetwork.h"

namespace {

using engine::Color32;

class AdPlaceholderPainterTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        world.Service<engine::Screen>().SetResolution(640, 360);
        ads.Initialize({}, {});
        Step();
    }
    // Rows of a capture count from the bottom.
    Color32 At(int x, int y) { return world.Service<engine::Renderer>().CaptureScreen()->GetPixel32(x, y); }

    platform::ScriptedAdsNetwork ads{world};
    platform::AdPlaceholderPainter painter{world, ads};
    const Color32 banner = Color32::From(platform::AdPlaceholderPainter::kBannerColor);
    const Color32 overlay = Color32::From(platform::AdPlaceholderPainter::kFullScreenColor);
};

TEST_F(AdPlaceholderPainterTest, ALoadedBannerIsDrawnAtItsPlaceWithItsSize) {
    const int id = ads.CreateBanner("bn", platform::BannerSize::Standard, platform::BannerPosition::Top);
    EXPECT_NE(At(320, 355), banner) << "not before it has loaded";
    ads.LoadBanner(id, platform::AdRequest::ChildSafe(), {});
    Step();
    EXPECT_EQ(At(320, 355), banner);
    EXPECT_EQ(At(172, 312), banner) << "300 wide, centred, 50 high";
    EXPECT_NE(At(168, 355), banner);
    EXPECT_NE(At(320, 308), banner);
    EXPECT_NE(At(320, 5), banner);
    ads.HideBanner(id);
    EXPECT_NE(At(320, 355), banner);
}

TEST_F(AdPlaceholderPainterTest, AFullScreenAdCoversTheScreenUntilItCloses) {
    std::optional<platform::AdLoadResult> loaded;
    ads.Load(platform::AdKind::Interstitial, "int", platform::AdRequest::ChildSafe(),
             [&](const platform::AdLoadResult& r) { loaded = r; });
    Step();
    ads.Show(loaded->adId, {});
    Step();
    EXPECT_EQ(At(10, 10), overlay);
    EXPECT_EQ(At(630, 350), overlay);
    Step(70);
    EXPECT_NE(At(10, 10), overlay);
}

}  // namespace
