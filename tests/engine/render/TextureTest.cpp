/*
 * Checks a texture's pixel storage, its record of changed rectangles, and PNG and JPEG coding in
 * both directions, on plain textures without a world. Rows count from the bottom in memory but
 * from the top in image files, so the codec tests use pictures whose rows differ, which makes a
 * vertical flip visible. Versions taken around Apply calls are handed to ChangesSince, which
 * answers with the area changed after that version.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/render/ImageCodec.h"

namespace engine {
namespace {

TEST(TextureTest, PixelsAreIndexedFromTheBottomRow) {
    Texture texture(3, 2);
    texture.SetPixel32(0, 0, Color32(1, 2, 3, 4));
    texture.SetPixel32(2, 1, Color32(9, 8, 7, 6));
    // Pixels lie row by row at y * width + x, so (2, 1) in a texture 3 wide is index 5, the last
    // one.
    EXPECT_EQ(texture.Pixels32()[0], Color32(1, 2, 3, 4));
    EXPECT_EQ(texture.Pixels32()[1 * 3 + 2], Color32(9, 8, 7, 6));
    EXPECT_EQ(texture.GetPixel32(2, 1), Color32(9, 8, 7, 6));
    EXPECT_EQ(texture.RawDataSize(), 3u * 2u * 4u);
}

TEST(TextureTest, OutOfRangeAccessIsHarmless) {
    Texture texture(2, 2);
    texture.Fill(Color32(10, 10, 10, 255));
    texture.SetPixel32(-1, 0, Color32(1, 1, 1, 1));
    // Without a range check on x, (2, 0) would land on index 2, which is pixel (0, 1). The loop
    // below would catch that.
    texture.SetPixel32(2, 0, Color32(1, 1, 1, 1));
    EXPECT_EQ(texture.GetPixel32(5, 5), Color32(0, 0, 0, 0));
    for (const Color32& p : texture.Pixels32()) EXPECT_EQ(p, Color32(10, 10, 10, 255));
}

TEST(TextureTest, SetPixelsRefusesAWrongSize) {
    Texture texture(2, 2);
    const std::vector<Color32> three(3, Color32(1, 1, 1, 1));
    // The input must hold exactly width * height pixels, here 4.
    EXPECT_FALSE(texture.SetPixels32(three));
    const std::vector<Color32> four(4, Color32(5, 5, 5, 5));
    EXPECT_TRUE(texture.SetPixels32(four));
    EXPECT_EQ(texture.GetPixel32(1, 1), Color32(5, 5, 5, 5));
}

// What a render surface must upload after it last saw a version.
TEST(TextureTest, ChangesSinceCoversEveryAppliedRectangle) {
    Texture texture(100, 100);
    const auto start = texture.Version();
    EXPECT_EQ(texture.ChangesSince(start), RectInt{});
    // Version 0 stands for a reader that has seen nothing yet, so it gets the whole texture.
    EXPECT_EQ(texture.ChangesSince(0), (RectInt{0, 0, 100, 100}));

    texture.Apply(RectInt{10, 10, 5, 5});
    const auto afterFirst = texture.Version();
    texture.Apply(RectInt{20, 30, 10, 2});
    EXPECT_EQ(texture.ChangesSince(afterFirst), (RectInt{20, 30, 10, 2}));
    // The answer is one box around both rectangles: x from 10 to 30 and y from 10 to 32, which
    // also covers pixels neither of them touched.
    EXPECT_EQ(texture.ChangesSince(start), (RectInt{10, 10, 20, 22}));
    // Clipped to the texture; a rectangle wholly outside changes nothing.
    texture.Apply(RectInt{95, 95, 50, 50});
    // One Apply raises the version by exactly one, so Version() - 1 asks for the last rectangle
    // alone.
    EXPECT_EQ(texture.ChangesSince(texture.Version() - 1), (RectInt{95, 95, 5, 5}));
    const auto before = texture.Version();
    texture.Apply(RectInt{200, 200, 5, 5});
    EXPECT_EQ(texture.Version(), before);
}

TEST(TextureTest, ChangesBeyondTheHistoryMeanTheWholeTexture) {
    Texture texture(64, 64);
    const auto start = texture.Version();
    // Forty changes are more than the history holds, so the start version gets the full 64 by 64
    // instead of the 40 by 1 box. The last two changes, at x = 38 and 39, are still known.
    for (int i = 0; i < 40; ++i) texture.Apply(RectInt{i, 0, 1, 1});
    EXPECT_EQ(texture.ChangesSince(start), (RectInt{0, 0, 64, 64}));
    EXPECT_EQ(texture.ChangesSince(texture.Version() - 2), (RectInt{38, 0, 2, 1}));
}

TEST(TextureTest, PngRoundTripKeepsEveryPixelAndItsRow) {
    Texture texture(4, 3, "rows");
    for (int y = 0; y < 3; ++y) {
        // Red carries the column, green the row, and alpha runs from 255 to 252, so a swapped,
        // flipped or rounded pixel shows up in the comparison.
        for (int x = 0; x < 4; ++x)
            texture.SetPixel32(x, y,
                               Color32(static_cast<std::uint8_t>(x * 60), static_cast<std::uint8_t>(y * 100), 7,
                                       static_cast<std::uint8_t>(255 - x)));
    }
    const auto png = ImageCodec::EncodePng(texture);
    ASSERT_FALSE(png.empty());
    const auto decoded = ImageCodec::Decode(png, "rows");
    ASSERT_NE(decoded, nullptr);
    ASSERT_EQ(decoded->Width(), 4);
    ASSERT_EQ(decoded->Height(), 3);
    EXPECT_EQ(decoded->Pixels32(), texture.Pixels32());
}

// A PNG stores its top row first: a texture's last row must be the file's first, as any other reader sees it.
TEST(TextureTest, EncodedImagesRunTopDown) {
    Texture texture(2, 2);
    texture.Fill(Color32(255, 0, 0, 255));
    texture.SetPixel32(0, 1, Color32(0, 0, 255, 255));  // top row
    texture.SetPixel32(1, 1, Color32(0, 0, 255, 255));
    const auto png = ImageCodec::EncodePng(texture);
    ASSERT_FALSE(png.empty());
    // Reading with SDL_image directly matters: encoder and decoder could both miss the flip and
    // still agree in a round trip. The final 1 makes the load close the stream, while png must
    // stay alive until it returns.
    SDL_Surface* raw = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    ASSERT_NE(raw, nullptr);
    // RGBA32 fixes the byte order as red, green, blue, alpha on any machine, so bytes 0 and 2
    // below are red and blue.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(rgba, nullptr);
    const auto* first = static_cast<const std::uint8_t*>(rgba->pixels);
    // The step to the next row is pitch, in bytes, because rows may be padded.
    const auto* second = first + rgba->pitch;
    EXPECT_EQ(first[0], 0);  // blue on the first scanline
    EXPECT_EQ(first[2], 255);
    EXPECT_EQ(second[0], 255);  // red below it
    SDL_FreeSurface(rgba);
}

TEST(TextureTest, JpegRoundTripIsClose) {
    Texture texture(16, 16, "photo");
    texture.Fill(Color32(200, 40, 90, 255));
    for (int x = 0; x < 16; ++x) texture.SetPixel32(x, 15, Color32(20, 220, 30, 255));
    const auto jpg = ImageCodec::EncodeJpg(texture, 90);
    ASSERT_FALSE(jpg.empty());
    const auto decoded = ImageCodec::Decode(jpg, "photo");
    ASSERT_NE(decoded, nullptr);
    // JPEG is lossy, so the probe sits 11 rows below the green row and each channel may be off by
    // 12.
    const Color32 middle = decoded->GetPixel32(8, 4);
    EXPECT_NEAR(middle.r, 200, 12);
    EXPECT_NEAR(middle.g, 40, 12);
    EXPECT_NEAR(middle.b, 90, 12);
    EXPECT_GT(decoded->GetPixel32(8, 15).g, 150);  // the top row stayed on top
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(TextureTest, OversizedTexturesAreRefusedNotAllocated) {
    // One side over the limit is enough to refuse, even with a height of 4. The object stays
    // usable as an empty texture, and a later Resize within the limit gives it pixels.
    Texture texture(Texture::kMaxSide + 1, 4, "huge");
    EXPECT_EQ(texture.Width(), 0);
    EXPECT_TRUE(texture.Pixels32().empty());
    texture.Resize(8, 8);
    EXPECT_EQ(texture.Pixels32().size(), 64u);
}

}  // namespace
}  // namespace engine
