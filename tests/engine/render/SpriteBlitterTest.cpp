#include "engine/render/SpriteBlitter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/RenderSurface.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kSurfaceW = 40;
constexpr int kSurfaceH = 30;
constexpr int kPictureW = 12;
constexpr int kPictureH = 10;

// A picture with a clear two-pixel border, a half-transparent ring and an opaque middle with a clear hole,
// in colours that vary across it; top-down ARGB.
std::vector<std::uint32_t> PictureTopDown() {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < kPictureH; ++y) {
        for (int x = 0; x < kPictureW; ++x) {
            const int edge = std::min({x, y, kPictureW - 1 - x, kPictureH - 1 - y});
            std::uint32_t alpha = edge < 2 ? 0 : edge == 2 ? 128 : 255;
            if (x == 6 && y == 5) alpha = 0;
            if (x == 4 && y == 4) alpha = 1;
            const std::uint32_t r = static_cast<std::uint32_t>(x * 21);
            const std::uint32_t g = static_cast<std::uint32_t>(y * 25);
            const std::uint32_t b = static_cast<std::uint32_t>(255 - x * 10 - y * 7);
            pixels.push_back((alpha << 24) | (r << 16) | (g << 8) | b);
        }
    }
    return pixels;
}

std::shared_ptr<Texture> PictureTexture(const std::vector<std::uint32_t>& topDown) {
    auto texture = Texture::Create(kPictureW, kPictureH, "picture");
    for (int y = 0; y < kPictureH; ++y) {
        for (int x = 0; x < kPictureW; ++x) {
            const std::uint32_t p = topDown[static_cast<std::size_t>((kPictureH - 1 - y) * kPictureW + x)];
            texture->SetPixel32(x, y,
                                Color32(static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                                        static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)));
        }
    }
    texture->Apply();
    return texture;
}

// A half-transparent background with a brighter band, so both the colour and the alpha of the target count.
void PaintBackground(SDL_Renderer* renderer) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 30, 60, 90, 100);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, 240, 200, 10, 230);
    const SDL_Rect band{0, 8, kSurfaceW, 9};
    SDL_RenderFillRect(renderer, &band);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

struct CopyCase {
    const char* name;
    SDL_Rect source;
    SDL_Rect dest;
    Color32 tint;
};

// What SDL's software renderer draws for the same copies, drawn by itself.
std::vector<std::uint32_t> DrawnBySdl(const std::vector<std::uint32_t>& picture, const CopyCase& c, int copies) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSurfaceW, kSurfaceH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPictureW, kPictureH);
    SDL_UpdateTexture(texture, nullptr, picture.data(), kPictureW * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureColorMod(texture, c.tint.r, c.tint.g, c.tint.b);
    SDL_SetTextureAlphaMod(texture, c.tint.a);
    PaintBackground(renderer);
    for (int i = 0; i < copies; ++i) SDL_RenderCopy(renderer, texture, &c.source, &c.dest);
    std::vector<std::uint32_t> out(static_cast<std::size_t>(kSurfaceW * kSurfaceH));
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), kSurfaceW * 4);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return out;
}

std::vector<std::uint32_t> DrawnByRenderSurface(const Texture& texture, const CopyCase& c, int copies) {
    auto surface = RenderSurface::CreateOffscreen(kSurfaceW, kSurfaceH);
    PaintBackground(surface->Native());
    for (int i = 0; i < copies; ++i) {
        SDL_Texture* native = surface->Upload(texture);
        SDL_SetTextureColorMod(native, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(native, c.tint.a);
        surface->CopyUpright(texture, native, c.source, c.dest, c.tint);
    }
    std::vector<std::uint32_t> out;
    surface->ReadTopDown(0, 0, kSurfaceW, kSurfaceH, out);
    return out;
}

TEST(SpriteBlitterTest, OffscreenCopiesDrawTheSamePixelsAsSdl) {
    const Color32 white(255, 255, 255, 255);
    const CopyCase cases[] = {
        {"plain", {0, 0, kPictureW, kPictureH}, {3, 4, kPictureW, kPictureH}, white},
        {"colour tint", {0, 0, kPictureW, kPictureH}, {3, 4, kPictureW, kPictureH}, Color32(200, 100, 50, 255)},
        {"half alpha", {0, 0, kPictureW, kPictureH}, {5, 6, kPictureW, kPictureH}, Color32(255, 255, 255, 128)},
        {"stretched up, tinted", {0, 0, kPictureW, kPictureH}, {2, 1, 31, 26}, Color32(180, 220, 90, 200)},
        {"stretched down", {0, 0, kPictureW, kPictureH}, {7, 9, 7, 5}, white},
        {"stretched past every edge", {0, 0, kPictureW, kPictureH}, {-6, -5, 50, 38}, Color32(90, 250, 160, 255)},
        {"cut off at the left and bottom",
         {0, 0, kPictureW, kPictureH},
         {-4, 24, kPictureW, kPictureH},
         Color32(255, 128, 255, 240)},
        {"part of the picture", {3, 2, 6, 5}, {10, 10, 6, 5}, Color32(250, 250, 10, 255)},
        {"part of the picture, stretched", {3, 2, 6, 5}, {10, 10, 15, 11}, white},
        {"source beyond the picture", {-2, 4, 20, 20}, {1, 1, 14, 6}, Color32(255, 255, 255, 77)},
        {"off the surface", {0, 0, kPictureW, kPictureH}, {60, 2, kPictureW, kPictureH}, white},
    };
    const auto picture = PictureTopDown();
    const auto texture = PictureTexture(picture);
    for (const CopyCase& c : cases) {
        // The second copy blends over the first, and comes from what the first kept.
        for (int copies : {1, 2}) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << copies << " copies");
            EXPECT_EQ(DrawnByRenderSurface(*texture, c, copies), DrawnBySdl(picture, c, copies));
        }
    }
}

TEST(SpriteBlitterTest, AChangedTextureIsStretchedAfresh) {
    auto picture = PictureTopDown();
    auto texture = PictureTexture(picture);
    const CopyCase c{"stretched", {0, 0, kPictureW, kPictureH}, {2, 2, 30, 25}, Color32(255, 200, 255, 255)};
    auto surface = RenderSurface::CreateOffscreen(kSurfaceW, kSurfaceH);
    surface->CopyUpright(*texture, surface->Upload(*texture), c.source, c.dest, c.tint);

    texture->Fill(Color32(10, 250, 40, 255));
    texture->Apply();
    std::fill(picture.begin(), picture.end(), 0xFF0AFA28u);
    PaintBackground(surface->Native());
    SDL_Texture* native = surface->Upload(*texture);
    SDL_SetTextureColorMod(native, c.tint.r, c.tint.g, c.tint.b);
    surface->CopyUpright(*texture, native, c.source, c.dest, c.tint);
    std::vector<std::uint32_t> out;
    surface->ReadTopDown(0, 0, kSurfaceW, kSurfaceH, out);
    EXPECT_EQ(out, DrawnBySdl(picture, c, 1));
}

TEST(SpriteBlitterTest, KeptStretchesStayWithinTheBudget) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kSurfaceW, kSurfaceH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, kPictureW, kPictureH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetSurfaceBlendMode(image, SDL_BLENDMODE_BLEND);
    SpriteBlitter blitter(1000);
    const SDL_Rect source{0, 0, kPictureW, kPictureH};
    const SDL_Rect big{0, 0, 30, 20};    // 600 pixels
    const SDL_Rect other{0, 0, 25, 20};  // 500 pixels
    const SDL_Rect huge{0, 0, 40, 30};   // beyond the whole budget
    const Color32 white(255, 255, 255, 255);
    EXPECT_TRUE(blitter.Draw(target, image, 1, 1, source, big, white));
    EXPECT_TRUE(blitter.Draw(target, image, 1, 1, source, source, white));  // unstretched: nothing to keep
    EXPECT_FALSE(blitter.Draw(target, image, 1, 1, source, other, white)) << "over the budget: left to SDL";
    EXPECT_FALSE(blitter.Draw(target, image, 1, 1, source, huge, white));
    EXPECT_EQ(blitter.CachedCount(), 2u);

    // A stretch not drawn since the last sweep makes room, and goes at the next sweep anyway.
    blitter.Sweep();
    EXPECT_TRUE(blitter.Draw(target, image, 1, 1, source, other, white));
    blitter.Sweep();
    blitter.Sweep();
    EXPECT_EQ(blitter.CachedCount(), 0u);
    EXPECT_TRUE(blitter.Draw(target, image, 1, 1, source, big, white));
    blitter.Forget(1);
    EXPECT_EQ(blitter.CachedCount(), 0u);
    SDL_FreeSurface(image);
    SDL_FreeSurface(target);
}

}  // namespace
}  // namespace engine
