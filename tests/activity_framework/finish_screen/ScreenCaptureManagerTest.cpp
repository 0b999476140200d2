/*
 * Checks a component that turns the drawn screen into a sprite and passes it to a callback once
 * the frame is finished. The camera's background colour serves as the marker: a red or blue pixel
 * tells which state of the frame was captured. Tests ask through Capture, step one frame, and use
 * the sprite after that. A picture is either kept by the manager as well or left to its caller
 * alone, and weak pointers to the textures show who still holds one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "LogCapture.h"
#include "MainCamera.h"
#include "WorldTest.h"
#include "activity_framework/finish_screen/ScreenCaptureManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace {

using com::Merrowin::Utils::ScreenCaptureManager;

constexpr engine::Color32 kRed{255, 0, 0, 255};
constexpr engine::Color32 kBlue{0, 0, 255, 255};

class ScreenCaptureManagerTest : public testsupport::WorldTest {
public:
    ScreenCaptureManagerTest() {
        // Unlike the 64 by 32 that Capture asks for, so the size of a picture tells which of the
        // two was used.
        world.Service<engine::Screen>().SetResolution(320, 180);
        camera = testsupport::PlaceMainCamera();
        camera->SetBackgroundColor(engine::Color::Red());
        manager = engine::GameObject::Create("ScreenCaptureManager")->AddComponent<ScreenCaptureManager>();
    }
    // A capture whose picture lands in `into`.
    void Capture(engine::SpritePtr& into, bool cache, int width = 64, int height = 32) {
        manager->ReadPixels(
            width, height, [&into](engine::SpritePtr sprite) { into = std::move(sprite); }, cache);
    }

    engine::Camera* camera = nullptr;
    ScreenCaptureManager* manager = nullptr;
};

TEST_F(ScreenCaptureManagerTest, ThePictureIsTheWholeScreenAsDrawnAtTheEndOfTheFrame) {
    testsupport::LogCapture log;
    engine::Log::SetAppLogEnabled(true);
    engine::SpritePtr shot;
    Capture(shot, true, 64, 32);
    engine::Log::SetAppLogEnabled(false);
    EXPECT_FALSE(shot) << "not before the frame has been drawn";
    camera->SetBackgroundColor(engine::Color::Blue());  // changed later in the same frame
    Step();
    ASSERT_TRUE(shot);
    const auto& texture = shot->GetTexture();
    EXPECT_EQ(texture->Width(), 320) << "the asked size is only logged";
    EXPECT_EQ(texture->Height(), 180);
    // Red here would mean that the pixels were read when asked for, before the colour changed.
    EXPECT_EQ(texture->GetPixel32(10, 10), kBlue);
    EXPECT_EQ(shot->PixelsPerUnit(), 100.0f);
    EXPECT_EQ(shot->Pivot(), (engine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(manager->CachedSprite(), shot);
    EXPECT_TRUE(log.Contains("the read pixels:64"));
    EXPECT_TRUE(log.Contains("the read pixels:32"));
}

TEST_F(ScreenCaptureManagerTest, AnUncachedPictureGoesOnlyToItsCallerAndTheKeptOneStays) {
    engine::SpritePtr kept, passing;
    Capture(kept, true);
    Step();
    ASSERT_TRUE(kept);
    camera->SetBackgroundColor(engine::Color::Blue());
    Capture(passing, false);
    Step();
    ASSERT_TRUE(passing);
    // The two pictures differ in colour, so a red kept sprite beside a blue passing one shows that
    // the uncached capture left the cache alone.
    EXPECT_EQ(manager->CachedSprite(), kept);
    EXPECT_EQ(manager->CachedSprite()->GetTexture()->GetPixel32(5, 5), kRed);
    EXPECT_EQ(passing->GetTexture()->GetPixel32(5, 5), kBlue);
}

TEST_F(ScreenCaptureManagerTest, NoPictureStaysBehindOnceItsHoldersLetGo) {
    engine::SpritePtr first, second, passing;
    Capture(first, true);
    Step();
    // A weak pointer watches the texture without keeping it alive. Once first is reset, the
    // manager's kept sprite is what still holds it, until the second capture takes its place.
    std::weak_ptr<engine::Texture> firstTexture = first->GetTexture();
    first.reset();
    Capture(second, true);
    Step();
    EXPECT_TRUE(firstTexture.expired()) << "a new kept picture releases the one before";

    Capture(passing, false);
    Step();
    std::weak_ptr<engine::Texture> passingTexture = passing->GetTexture();
    passing.reset();
    // Checked with no frame in between, so neither the manager nor a finished request may still
    // hold the picture.
    EXPECT_TRUE(passingTexture.expired()) << "an uncached picture is its caller's alone";

    std::weak_ptr<engine::Texture> secondTexture = second->GetTexture();
    second.reset();
    engine::Object::DestroyImmediate(manager->GetGameObject());
    EXPECT_TRUE(secondTexture.expired()) << "the manager's end releases the kept picture";
}

TEST_F(ScreenCaptureManagerTest, CapturesAskedInOneFrameAllSeeThatFrame) {
    // Sized up front because the pending callbacks refer to the elements; growing the vector later
    // would leave those references dangling.
    std::vector<engine::SpritePtr> shots(3);
    for (auto& shot : shots) Capture(shot, false);
    Step();
    for (const auto& shot : shots) {
        ASSERT_TRUE(shot);
        EXPECT_EQ(shot->GetTexture()->Pixels32(), shots[0]->GetTexture()->Pixels32());
    }
    EXPECT_EQ(manager->CachedSprite(), nullptr);
}

}  // namespace
