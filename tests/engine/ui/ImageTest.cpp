/*
 * Draws one 100x100 image and reads pixels back to check fill methods, aspect fitting and sliced
 * borders. The fixture tints the image red and gives it no sprite, so the fill tests see plain red
 * on black, while the sprite tests build a texture of their own. Shot steps a frame before it
 * captures, so every setting has to be made before the call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "UiTestHelpers.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace {

using engine::Color32;
using engine::Image;
using engine::Vector2;

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlack{0, 0, 0, 255};

// A 100x100 red image at (100, 100) on a 300x300 screen.
class ImageTest : public uitest::UiTest {
public:
    void SetUp() override {
        SetScreen(300, 300);
        canvas = MakeCanvas();
        image = MakeRect("image", canvas->GetTransform(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {100, 100})
                    ->GetGameObject()
                    ->AddComponent<Image>();
        image->SetColor(engine::Color::Red());
    }
    // Each call steps the world once, so a shot shows the settings made up to then and a later
    // change needs a new one.
    std::shared_ptr<engine::Texture> Shot() {
        Step();
        return world.Service<engine::Renderer>().CaptureScreen();
    }

    engine::Canvas* canvas = nullptr;
    Image* image = nullptr;
};

struct FillCase {
    const char* name;
    Image::FillMethod method;
    // A plain int because the origin enum depends on the method: the same number names a different
    // place for each.
    int origin;
    bool clockwise;
    float amount;
    // The image covers 100 to 199 on both axes with its centre at (150, 150), so a sample's
    // direction from there tells which part of a radial fill it tests.
    std::vector<Vector2> filled;  // screen pixels
    std::vector<Vector2> empty;
};

TEST_F(ImageTest, FilledImagesDrawExactlyTheCoveredPixels) {
    using M = Image::FillMethod;
    // Samples stand close to the expected edge on both sides. With 0.3, (190, 145) is 40 right of
    // the centre and 5 below it, about 7 degrees past the right and so within the 18. From the
    // right, 0.25 covers x from 175 on, which separates 180 from 170. From the bottom, 0.4 ends at
    // y = 140, between 135 and 145.
    const FillCase cases[] = {
        // From the top, clockwise: a quarter is the top-right quadrant.
        {"radial 360 quarter",
         M::Radial360,
         static_cast<int>(Image::Origin360::Top),
         true,
         0.25f,
         {{175, 175}, {151, 198}, {198, 151}},
         {{125, 175}, {175, 125}, {125, 125}}},
        // 108 degrees clockwise from the top reaches 18 degrees below the right.
        {"radial 360 past the quarter",
         M::Radial360,
         static_cast<int>(Image::Origin360::Top),
         true,
         0.3f,
         {{190, 145}},
         {{160, 110}, {140, 160}}},
        {"radial 360 counter-clockwise",
         M::Radial360,
         static_cast<int>(Image::Origin360::Top),
         false,
         0.25f,
         {{125, 175}},
         {{175, 175}, {125, 125}}},
        {"radial 360 from the bottom",
         M::Radial360,
         static_cast<int>(Image::Origin360::Bottom),
         true,
         0.5f,
         {{120, 130}, {120, 170}},
         {{180, 130}, {180, 170}}},
        // From the left edge of the bottom-left corner, half of 90 degrees: above the diagonal.
        {"radial 90 clockwise",
         M::Radial90,
         static_cast<int>(Image::Origin90::BottomLeft),
         true,
         0.5f,
         {{110, 190}, {130, 170}},
         {{190, 110}, {170, 130}}},
        {"radial 90 counter-clockwise",
         M::Radial90,
         static_cast<int>(Image::Origin90::BottomLeft),
         false,
         0.5f,
         {{190, 110}},
         {{110, 190}}},
        // Centre on the bottom edge, from the left over the top: half is the left half.
        {"radial 180",
         M::Radial180,
         static_cast<int>(Image::Origin180::Bottom),
         true,
         0.5f,
         {{120, 110}, {140, 190}},
         {{160, 190}, {180, 110}}},
        {"horizontal from the right",
         M::Horizontal,
         static_cast<int>(Image::OriginHorizontal::Right),
         true,
         0.25f,
         {{180, 150}},
         {{170, 150}, {110, 150}}},
        {"vertical from the bottom",
         M::Vertical,
         static_cast<int>(Image::OriginVertical::Bottom),
         true,
         0.4f,
         {{150, 135}},
         {{150, 145}}},
    };
    image->SetType(Image::Type::Filled);
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every fill setting is written for each case, so none carries over from the case before.
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        auto shot = Shot();
        ASSERT_NE(shot, nullptr);
        for (Vector2 p : c.filled) {
            EXPECT_EQ(shot->GetPixel32(static_cast<int>(p.x), static_cast<int>(p.y)), kRed)
                << "at " << p.x << "," << p.y;
        }
        for (Vector2 p : c.empty) {
            EXPECT_EQ(shot->GetPixel32(static_cast<int>(p.x), static_cast<int>(p.y)), kBlack)
                << "at " << p.x << "," << p.y;
        }
        EXPECT_EQ(shot->GetPixel32(50, 50), kBlack) << "nothing outside the rect";
    }
}

TEST_F(ImageTest, QuarterFillCoversAQuarterOfThePixels) {
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Radial360);
    // Origin and direction keep their defaults, which cannot change the count: a quarter turn
    // covers a quarter of a square wherever it starts.
    image->SetFillAmount(0.25f);
    auto shot = Shot();
    int red = 0;
    for (int y = 100; y < 200; ++y)
        for (int x = 100; x < 200; ++x) red += shot->GetPixel32(x, y) == kRed ? 1 : 0;
    // A quarter of 100 * 100 pixels. The tolerance leaves room for pixels along the two straight
    // edges of the fill.
    EXPECT_NEAR(red, 2500, 60);
}

TEST_F(ImageTest, FillAmountEndsAreAllAndNothing) {
    image->SetType(Image::Type::Filled);
    image->SetFillAmount(0.0f);
    EXPECT_EQ(Shot()->GetPixel32(150, 150), kBlack);
    // Amounts above 1 are clamped, so 2 reads back as 1 and fills the whole rect, right into the
    // corner sampled below.
    image->SetFillAmount(2.0f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
    EXPECT_EQ(Shot()->GetPixel32(101, 101), kRed);
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteByThePivot) {
    auto texture = engine::Texture::Create(40, 20, "wide");
    // White texels leave the image's red tint unchanged, so the drawn part still reads as kRed.
    texture->Fill(Color32(255, 255, 255, 255));
    texture->Apply();
    image->SetSprite(engine::Sprite::Create(texture));
    EXPECT_EQ(image->NativeSize(), (Vector2{40, 20}));
    image->SetPreserveAspect(true);
    // Placed by the pivot at the bottom-left.
    uitest::ExpectRectNear(image->DrawnArea(), {0, 0, 100, 50});
    auto shot = Shot();
    // The 2:1 sprite fits the width of 100 and so gets a height of 50. On screen it ends at y =
    // 150, between the two samples.
    EXPECT_EQ(shot->GetPixel32(150, 140), kRed);
    EXPECT_EQ(shot->GetPixel32(150, 160), kBlack);
}

TEST_F(ImageTest, SlicedKeepsTheBorderAtItsSize) {
    // A 30x30 sprite: a 10-pixel blue frame around a white middle.
    auto texture = engine::Texture::Create(30, 30, "frame");
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const bool frame = x < 10 || x >= 20 || y < 10 || y >= 20;
            texture->SetPixel32(x, y, frame ? Color32(0, 0, 255, 255) : Color32(255, 255, 255, 255));
        }
    texture->Apply();
    // The fixture's red tint would multiply the blue frame down to black, so it is replaced to let
    // the texture's own colours through.
    image->SetColor(engine::Color::White());
    image->SetSprite(engine::Sprite::Create(texture));
    image->SetType(Image::Type::Sliced);
    image->SetSliceBorder({10, 10, 10, 10});
    auto shot = Shot();
    EXPECT_EQ(shot->GetPixel32(105, 150), Color32(0, 0, 255, 255)) << "left border, 10 wide";
    // Plain stretching from 30 to 100 would make the frame about 33 pixels wide and this sample,
    // 15 in from the left, blue. White here shows that the border kept its 10.
    EXPECT_EQ(shot->GetPixel32(115, 150), Color32(255, 255, 255, 255)) << "stretched middle";
    // The top-right corner, 5 pixels in from both edges, so the border holds on the far sides too.
    EXPECT_EQ(shot->GetPixel32(195, 195), Color32(0, 0, 255, 255));
}

}  // namespace
