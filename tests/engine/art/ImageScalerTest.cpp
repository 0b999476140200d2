/*
 * Checks that ImageScaler::Resize keeps colours clean next to clear pixels in both directions and
 * refuses sizes that are too large.
 */
#include "engine/art/ImageScaler.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ImageScalerTest, ShrinksWithoutDarkFringesAndGrowsSmoothly) {
    Texture source(4, 4);
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) source.SetPixel32(x, y, x < 2 ? Color32(255, 0, 0, 255) : Color32(0, 0, 0, 0));
    }
    const auto small = ImageScaler::Resize(source, 2, 2);
    EXPECT_EQ(small->GetPixel32(0, 0), Color32(255, 0, 0, 255));
    EXPECT_EQ(small->GetPixel32(1, 0).a, 0);
    const auto one = ImageScaler::Resize(source, 1, 1);
    // Eight of the 16 pixels are red, so alpha is about 128. Averaging the clear black ones into
    // the colour unweighted would halve the red too.
    EXPECT_EQ(one->GetPixel32(0, 0).r, 255);  // half covered: half alpha, colour kept
    EXPECT_NEAR(one->GetPixel32(0, 0).a, 128, 1);
    const auto big = ImageScaler::Resize(source, 8, 8);
    EXPECT_EQ(big->GetPixel32(0, 4), Color32(255, 0, 0, 255));
    EXPECT_EQ(big->GetPixel32(7, 4).a, 0);
}

TEST(ImageScalerTest, ARefusedSizeGivesAnEmptyTexture) {
    Texture source(4, 4);
    // Twice the largest side is refused with a texture of width 0, not with a null pointer.
    const auto huge = ImageScaler::Resize(source, Texture::kMaxSide * 2, 4);
    EXPECT_EQ(huge->Width(), 0);
}

}  // namespace
}  // namespace engine
