/*
 * Checks how an orthographic camera converts between screen, viewport and world positions, and how
 * the main camera and the camera list are chosen. The conversions are compared with positions
 * worked out from the camera's size, position and aspect, while the window size or aspect changes
 * under a live camera.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "RenderTestHelpers.h"
#include "WorldTest.h"

namespace engine {
namespace {

class CameraTest : public testsupport::WorldTest {};

// The z of a screen position is the distance in front of the camera: 10 from a camera at z = -10
// gives world z = 0, and 0 gives -10.
struct ScreenCase {
    int width;
    int height;
    Vector3 screen;
    Vector3 world;
};

// Camera at (1, 2, -10) with size 5: the screen shows y in [-3, 7] and x over aspect * 5 each way.
TEST_F(CameraTest, ScreenToWorldForTwoWindowSizes) {
    // In the last row, pixel 450 of 600 is three quarters of the way up, so y = -3 + 0.75 * 10 =
    // 4.5.
    const ScreenCase cases[] = {
        {1280, 720, {640, 360, 10}, {1, 2, 0}},
        {1280, 720, {0, 0, 10}, {1 - 5 * 1280.0f / 720.0f, -3, 0}},
        {1280, 720, {1280, 720, 0}, {1 + 5 * 1280.0f / 720.0f, 7, -10}},
        {800, 600, {400, 300, 10}, {1, 2, 0}},
        {800, 600, {0, 0, 10}, {1 - 5 * 800.0f / 600.0f, -3, 0}},
        {800, 600, {800, 450, 10}, {1 + 5 * 800.0f / 600.0f, 4.5f, 0}},
    };
    Camera* camera = rendertest::AddMainCamera(world);
    camera->GetTransform()->SetPosition({1, 2, -10});
    for (const auto& c : cases) {
        // The resolution changes after the camera was made, so the camera must use the current
        // screen and not the size it started with.
        world.Service<Screen>().SetResolution(c.width, c.height);
        const Vector3 w = camera->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4) << c.width << "x" << c.height;
        EXPECT_NEAR(w.y, c.world.y, 1e-4) << c.width << "x" << c.height;
        EXPECT_NEAR(w.z, c.world.z, 1e-4) << c.width << "x" << c.height;
        const Vector3 back = camera->WorldToScreenPoint(w);
        // Pixels get a looser tolerance because one world unit is many pixels, which magnifies a
        // rounding error on the way back.
        EXPECT_NEAR(back.x, c.screen.x, 1e-2);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2);
        EXPECT_NEAR(back.z, c.screen.z, 1e-4);
    }
}

TEST_F(CameraTest, AHundredPixelsPerUnitAtTheMatchingSize) {
    // 720 pixels high showing 7.2 units: the design's 100 pixels per world unit.
    Camera* camera = rendertest::AddMainCamera(world, 1280, 720);
    camera->SetOrthographicSize(3.6f);
    const Vector3 a = camera->ScreenToWorldPoint({100, 100, 10});
    const Vector3 b = camera->ScreenToWorldPoint({200, 300, 10});
    // Differences are compared, so the camera's position plays no part: 100 pixels make 1 unit and
    // 200 make 2.
    EXPECT_NEAR(b.x - a.x, 1.0f, 1e-4);
    EXPECT_NEAR(b.y - a.y, 2.0f, 1e-4);
}

TEST_F(CameraTest, ViewportCornersAndAFixedAspect) {
    Camera* camera = rendertest::AddMainCamera(world, 1000, 500);
    Vector3 lo = camera->ViewportToWorldPoint({0, 0, 0});
    Vector3 hi = camera->ViewportToWorldPoint({1, 1, 1});
    // The window is twice as wide as high, so a half height of 5 gives a half width of 10.
    // Viewport z is a distance too: 1 from z = -10 is -9.
    EXPECT_NEAR(lo.x, -10, 1e-4);
    EXPECT_NEAR(hi.y, 5, 1e-4);
    EXPECT_NEAR(hi.z, -9, 1e-4);
    // A set aspect overrides the window's, so the half width drops to 5 until ResetAspect brings
    // back 1000 / 500 = 2.
    camera->SetAspect(1.0f);
    EXPECT_NEAR(camera->ViewportToWorldPoint({1, 1, 0}).x, 5, 1e-4);
    camera->ResetAspect();
    EXPECT_NEAR(camera->Aspect(), 2.0f, 1e-6);
    const Vector3 v = camera->WorldToViewportPoint({0, 0, 0});
    EXPECT_NEAR(v.x, 0.5f, 1e-6);
    EXPECT_NEAR(v.y, 0.5f, 1e-6);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    auto* untagged = GameObject::Create("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* main = rendertest::AddMainCamera(world);
    EXPECT_EQ(Camera::Main(), main);
    EXPECT_EQ(Camera::AllCameras().size(), 2u);
    main->SetEnabled(false);
    // The untagged camera is still enabled here, yet it does not step in as the main one.
    EXPECT_EQ(Camera::Main(), nullptr);
    main->SetEnabled(true);
    Object::DestroyImmediate(main->GetGameObject());
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::AllCameras(), std::vector<Camera*>{untagged});
}

TEST_F(CameraTest, CamerasListByDepth) {
    auto* a = GameObject::Create("a")->AddComponent<Camera>();
    auto* b = GameObject::Create("b")->AddComponent<Camera>();
    auto* c = GameObject::Create("c")->AddComponent<Camera>();
    a->SetDepth(3);
    b->SetDepth(-2);
    c->SetDepth(3);
    // Lower depth comes first, and equal depths keep creation order, so "a" stays ahead of "c".
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{b, a, c}));
}

}  // namespace
}  // namespace engine
