/*
 * Checks the placeholder drawings for ads by reading pixels back from captured frames. The fixture
 * fixes the screen at 640 by 360, so expected positions can be worked out by hand, and compares
 * captures with the painter's own colours. Tests load or show ads on a scripted network, step the
 * world for the answer and then sample points just inside and outside the expected areas. Text is
 * not read: the tests count pixels that differ from the card, or compare whole rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "WorldTest.h"
#include "engine/app/Application.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "platform/ads/AdPlaceholderPainter.h"
#include "platform/ads/ScriptedAdsNetwork.h"

namespace {

using engine::Color32;

class AdPlaceholderPainterTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        // The pixel positions in the tests below are worked out for this size; changing it means
        // recalculating them.
        world.Service<engine::Screen>().SetResolution(640, 360);
        ads.Initialize({}, {});
        Step();
    }
    // Rows of a capture count from the bottom.
    Color32 At(int x, int y) { return world.Service<engine::Renderer>().CaptureScreen()->GetPixel32(x, y); }

    platform::ScriptedAdsNetwork ads{world};
    // The painter is built from ads, so it has to be declared after it.
    platform::AdPlaceholderPainter painter{world, ads};
    // Captures return 32-bit colours, so the painter's constants are converted the same way to
    // allow exact comparison.
    const Color32 banner = Color32::From(platform::AdPlaceholderPainter::kBannerColor);
    const Color32 overlay = Color32::From(platform::AdPlaceholderPainter::kFullScreenColor);
};

TEST_F(AdPlaceholderPainterTest, ALoadedBannerIsDrawnAtItsPlaceWithItsSize) {
    const int id = ads.CreateBanner("bn", platform::BannerSize::Standard, platform::BannerPosition::Top);
    EXPECT_NE(At(320, 355), banner) << "not before it has loaded";
    ads.LoadBanner(id, platform::AdRequest::ChildSafe(), {});
    Step();
    // A 300 by 50 banner centred at the top covers x from (640 - 300) / 2 = 170 to 470 and y from
    // 310 to 360. The points 172 and 312 are just inside, 168 and 308 just outside.
    EXPECT_EQ(At(320, 355), banner);
    EXPECT_EQ(At(172, 312), banner) << "300 wide, centred, 50 high";
    EXPECT_NE(At(168, 355), banner);
    EXPECT_NE(At(320, 308), banner);
    EXPECT_NE(At(320, 5), banner);
    ads.HideBanner(id);
    // There is no step after HideBanner, so the very next capture must already lack the banner.
    EXPECT_NE(At(320, 355), banner);
}

TEST_F(AdPlaceholderPainterTest, AFullScreenAdCoversTheScreenUntilItCloses) {
    std::optional<platform::AdLoadResult> loaded;
    ads.Load(platform::AdKind::Interstitial, "int", platform::AdRequest::ChildSafe(),
             [&](const platform::AdLoadResult& r) { loaded = r; });
    Step();
    ads.Show(loaded->adId, {});
    Step();
    // Two opposite corners, each ten pixels in, stand for the whole screen being covered.
    EXPECT_EQ(At(10, 10), overlay);
    EXPECT_EQ(At(630, 350), overlay);
    // Seventy frames are a little over a second, which is enough for the default show to close.
    Step(70);
    EXPECT_NE(At(10, 10), overlay);
}

// The banner's middle row, from its left to its right edge, as captured.
std::vector<Color32> Row(engine::World& world, int y, int from, int to) {
    // One capture serves the whole row, so all its pixels come from the same frame and the screen
    // is not captured again for each of them.
    const auto capture = world.Service<engine::Renderer>().CaptureScreen();
    std::vector<Color32> row;
    for (int x = from; x < to; ++x) row.push_back(capture->GetPixel32(x, y));
    return row;
}

TEST_F(AdPlaceholderPainterTest, TheBannerCardNamesTheEditionInItsColours) {
    struct Case {
        const char* packageId;
        const char* name;
    };
    const Case kCases[] = {{"com.brelmor.merrowin", "Merrowin"}, {"com.lunabell.pebblix", "Mossy Pip"}};
    const int id = ads.CreateBanner("bn", platform::BannerSize::Standard, platform::BannerPosition::Bottom);
    ads.LoadBanner(id, platform::AdRequest::ChildSafe(), {});
    Step();
    for (const auto& c : kCases) {
        // The banner is already loaded when the package id changes, so the look has to be chosen
        // at drawing time and not when the banner is made.
        world.Service<engine::Application>().SetPackageId(c.packageId);
        const auto& look = platform::AdPlaceholderPainter::LookOf(c.packageId);
        EXPECT_EQ(look.name, c.name);
        const Color32 card = Color32::From(look.card);
        // Five pixels in from the left edge and near the top of the 50 high card, a spot that the
        // writing leaves free.
        EXPECT_EQ(At(175, 45), card) << c.name;
        // Row 25 is half of the banner's height of 50, and 170 to 470 is its full width.
        const auto row = Row(world, 25, 170, 470);
        EXPECT_GT(std::count_if(row.begin(), row.end(), [&](Color32 p) { return p != card; }), 10)
            << c.name << ": its name is written across the middle";
    }
    EXPECT_NE(Color32::From(platform::AdPlaceholderPainter::LookOf("com.lunabell.pebblix").card),
              Color32::From(platform::AdPlaceholderPainter::LookOf("com.brelmor.merrowin").card));
    // The addresses are compared: an id without a look of its own gets the first entry of the
    // table itself.
    EXPECT_EQ(&platform::AdPlaceholderPainter::LookOf("com.example.other"), &platform::AdPlaceholderPainter::kLooks[0]);
}

TEST_F(AdPlaceholderPainterTest, AHousePromotionTakesThePlaceOfTheName) {
    const int id = ads.CreateBanner("bn", platform::BannerSize::Standard, platform::BannerPosition::Bottom);
    ads.LoadBanner(id, platform::AdRequest::ChildSafe(), {});
    Step();
    // The row with the name serves as the reference: a promotion must change it, and clearing the
    // promotion must bring back exactly the same pixels.
    const auto named = Row(world, 25, 170, 470);
    painter.SetHousePromotion("Try our farm game!");
    EXPECT_NE(Row(world, 25, 170, 470), named);
    painter.SetHousePromotion("");
    EXPECT_EQ(Row(world, 25, 170, 470), named);
}

TEST_F(AdPlaceholderPainterTest, AWideBannerKeepsItsSpaceButDrawsOnlyAQuietCardInItsMiddle) {
    // Sampled before the banner exists, to have the bare scene's colour for comparison at the
    // ends.
    const Color32 before = At(5, 20);
    const int id = ads.CreateBanner("bn", platform::BannerSize::Adaptive, platform::BannerPosition::Bottom);
    ads.LoadBanner(id, platform::AdRequest::ChildSafe(), {});
    Step();
    // The layout rectangle and the drawn card differ here: the rectangle spans the screen, while
    // the painter fills only its middle part.
    const auto space = ads.Banner(id)->RectOn(640, 360);
    EXPECT_FLOAT_EQ(space.width, 640) << "the space stays the full width";
    EXPECT_EQ(At(5, 20), before) << "the scene still shows at the space's ends";
    EXPECT_EQ(At(635, 20), before);
    // A card 468 wide centred on 320 runs from 86 to 554, so 90 and 550 both lie four pixels
    // inside its edges.
    EXPECT_EQ(At(320 - 230, 48), banner) << "a card up to 468 wide in the middle";
    EXPECT_EQ(At(320 + 230, 48), banner);
}

TEST_F(AdPlaceholderPainterTest, TheFullScreenAdIsAPauseCardNotABlankScreen) {
    std::optional<platform::AdLoadResult> loaded;
    ads.Load(platform::AdKind::Interstitial, "int", platform::AdRequest::ChildSafe(),
             [&](const platform::AdLoadResult& r) { loaded = r; });
    Step();
    ads.Show(loaded->adId, {});
    Step();
    // This point is below the words, where the card's plain white shows.
    EXPECT_EQ(At(320, 100), Color32::From(engine::Color{1, 1, 1, 1})) << "a white card in the middle";
    const auto row = Row(world, 200, 80, 560);
    EXPECT_GT(std::count_if(row.begin(), row.end(),
                            [](Color32 p) {
                                return p != Color32::From(engine::Color{1, 1, 1, 1});
                            }),
              20)
        << "its words";
    // Ten pixels from the left edge at half height is outside the card, so the background colour
    // must show there.
    EXPECT_EQ(At(10, 180), overlay) << "on the edition's ground";
}

}  // namespace
