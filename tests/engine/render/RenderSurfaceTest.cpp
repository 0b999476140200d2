/*
 * Checks the copies of textures that an offscreen SDL surface keeps, and the row order of pictures
 * read back from it. Upload makes or reuses a copy, and Sweep removes those whose texture is gone.
 */
#include "engine/render/RenderSurface.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "RenderTestHelpers.h"

namespace engine {
namespace {

TEST(RenderSurfaceTest, CopiesOfDeadTexturesAreDropped) {
    auto surface = RenderSurface::CreateOffscreen(16, 16);
    ASSERT_NE(surface, nullptr);
    auto kept = rendertest::SolidTexture(rendertest::kRed, 4, 4);
    auto dropped = rendertest::SolidTexture(rendertest::kBlue, 4, 4);
    ASSERT_NE(surface->Upload(*kept), nullptr);
    ASSERT_NE(surface->Upload(*dropped), nullptr);
    EXPECT_EQ(surface->CopyCount(), 2u);
    // This releases the test's hold on the texture. The surface must not keep it alive itself, or
    // Sweep would find nothing to drop.
    dropped.reset();
    surface->Sweep();
    EXPECT_EQ(surface->CopyCount(), 1u);
}

TEST(RenderSurfaceTest, AResizedTextureGetsANewCopy) {
    auto surface = RenderSurface::CreateOffscreen(16, 16);
    auto texture = rendertest::SolidTexture(rendertest::kRed, 4, 4);
    ASSERT_NE(surface->Upload(*texture), nullptr);
    // 8x2 has as many pixels as 4x4, so comparing pixel counts would miss this change.
    texture->Resize(8, 2);
    SDL_Texture* copy = surface->Upload(*texture);
    ASSERT_NE(copy, nullptr);
    int w = 0;
    int h = 0;
    SDL_QueryTexture(copy, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 2);
    // A texture without pixels has nothing to copy, and Upload answers with null.
    Texture empty(0, 0);
    EXPECT_EQ(surface->Upload(empty), nullptr);
}

TEST(RenderSurfaceTest, ReadTextureReturnsBottomUpRows) {
    auto surface = RenderSurface::CreateOffscreen(4, 4);
    surface->Clear(Color::Black());
    SDL_SetRenderDrawColor(surface->Native(), 255, 0, 0, 255);
    const SDL_Rect topRow{0, 0, 4, 1};  // SDL's first row is the top one
    SDL_RenderFillRect(surface->Native(), &topRow);
    const auto texture = surface->ReadTexture("read");
    // Texture rows count from the bottom, so SDL's row 0 of four is read at y = 3.
    EXPECT_EQ(texture->GetPixel32(0, 3), rendertest::kRed);
    EXPECT_EQ(texture->GetPixel32(0, 0), rendertest::kBlack);
}

}  // namespace
}  // namespace engine
