/*
 * Opens real windows through the Renderer service and reads their surfaces back, to check that
 * background, sprites and masks are drawn there correctly. Each test sets up a camera and sprites,
 * opens the window, renders to its surface and then reads the pixels. SetUp skips the tests unless
 * an environment variable is set.
 */
#include "engine/render/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "RenderTestHelpers.h"
#include "WorldTest.h"
#include "engine/render/SpriteMask.h"

namespace engine {
namespace {

// Opens a real window: run under xvfb-run by its own CTest entry; skipped elsewhere.
class WindowTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        // A skip raised in SetUp keeps the test body from running, so no window is opened. Only
        // the variable's presence counts, not its value.
        if (!std::getenv("MERROWIN_WINDOW_TEST"))
            GTEST_SKIP() << "needs a display (its own entry runs it under xvfb-run)";
    }
};

TEST_F(WindowTest, DrawsIntoARealWindowAndReadsBackColour) {
    rendertest::AddMainCamera(world, 320, 200)->SetBackgroundColor(Color(0.2f, 0.4f, 0.6f, 1));
    rendertest::AddSprite("red", rendertest::SolidSprite(rendertest::kRed, 4.0f), {0, 0, 0});
    Renderer& renderer = world.Service<Renderer>();
    ASSERT_TRUE(renderer.OpenWindow("Merrowin window test"));
    Window* window = renderer.GetWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->Surface().IsOffscreen());
    Step(2);  // the frame hook draws and presents
    EXPECT_EQ(renderer.FramesDrawn(), 2);

    // Once a frame is presented the back buffer's contents can't be relied on, so the scene is
    // drawn again just before the read.
    renderer.RenderTo(window->Surface());
    const auto pixels = window->Surface().ReadTexture("window");
    ASSERT_NE(pixels, nullptr);
    ASSERT_GT(pixels->Width(), 0);
    int lit = 0;
    // Neither the background nor the red sprite is black, so a lit count equal to the area means
    // no pixel was left undrawn.
    for (const Color32& p : pixels->Pixels32()) lit += (p.r | p.g | p.b) != 0 ? 1 : 0;
    EXPECT_EQ(lit, pixels->Width() * pixels->Height());
    const Color32 middle = pixels->GetPixel32(pixels->Width() / 2, pixels->Height() / 2);
    EXPECT_GT(middle.r, 200);
    EXPECT_LT(middle.g, 50);
    window->Present();
}

// Masks draw through render targets and read them back: the window's own renderer must do that too.
TEST_F(WindowTest, MasksClipOnTheWindowRenderer) {
    rendertest::AddMainCamera(world, 200, 100);
    auto shape = Texture::Create(200, 200, "left half");
    for (int y = 0; y < 200; ++y) {
        // Columns from 100 up are left unwritten and stay clear, so the mask hides whatever falls
        // there.
        for (int x = 0; x < 100; ++x) shape->SetPixel32(x, y, Color32(255, 255, 255, 255));
    }
    shape->Apply();
    auto* holder = GameObject::Create("holder");
    holder->AddComponent<SpriteMask>()->SetSprite(Sprite::Create(shape));
    rendertest::AddSprite("clipped", rendertest::SolidSprite(rendertest::kRed, 4.0f), {0, 0, 0},
                          holder->GetTransform());
    Renderer& renderer = world.Service<Renderer>();
    ASSERT_TRUE(renderer.OpenWindow("Merrowin mask test"));
    renderer.RenderTo(renderer.GetWindow()->Surface());
    const auto pixels = renderer.GetWindow()->Surface().ReadTexture("window");
    ASSERT_EQ(pixels->Width(), 200);
    // The red sprite is 4 units wide and would cover both points, so black at x = 0.5 comes from
    // the mask.
    EXPECT_EQ(rendertest::PixelAtWorld(*pixels, {-0.5f, 0}), rendertest::kRed);
    EXPECT_EQ(rendertest::PixelAtWorld(*pixels, {0.5f, 0}), rendertest::kBlack);
}

}  // namespace
}  // namespace engine
