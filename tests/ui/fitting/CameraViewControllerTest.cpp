/*
 * Checks a controller that places and sizes the UI camera each time it is enabled. The safe area's
 * right edge sets the camera's x, the controller's own object supplies y and z, and the full
 * screen's proportions set the orthographic size. Tests set the screen and safe area first, then
 * place or re-enable the controller and read the camera or the captured log.
 */
#include "ui/fitting/CameraViewController.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "ui/fitting/RenderQuality.h"

namespace {

class CameraViewControllerTest : public testsupport::WorldTest {
public:
    CameraViewControllerTest() {
        // The green lines are expected only with the app log on. The switch is static and outlives
        // the fixture, so the destructor turns it off again.
        engine::Log::SetAppLogEnabled(true);
        auto* cameraObject = engine::GameObject::Create("UI Camera");
        cameraObject->GetTransform()->SetPosition({9, -4, -10});
        uiCamera = cameraObject->AddComponent<engine::Camera>();
    }
    ~CameraViewControllerTest() override { engine::Log::SetAppLogEnabled(false); }

    // The object's y 2 and z 3 differ from the camera's -4 and -10, so the position checks can
    // tell which of the two was used. The camera is assigned before activation because that is
    // when the fit runs.
    CameraViewController* Place(engine::Camera* camera) {
        engine::GameObject* object = engine::GameObject::Create("View");
        object->SetActive(false);
        object->GetTransform()->SetPosition({5, 2, 3});
        auto* controller = object->AddComponent<CameraViewController>();
        controller->m_uiCamera = camera;
        object->SetActive(true);
        return controller;
    }
    engine::Screen& screen = world.Service<engine::Screen>();
    engine::Camera* uiCamera = nullptr;
};

TEST_F(CameraViewControllerTest, TheSafeAreaShiftsTheCameraAtTheOwnHeightAndTheScreenSizesIt) {
    struct Case {
        int width, height;
        engine::Rect safe;
        float x;
        float size;
    };
    // The x offset is W / xMax - 1: with xMax 2300 on a width of 2400 it is about 0.043, and when
    // xMax equals the width it is 0. The size ignores the safe area: 14.25 x 1080 / 1920 x 0.5 is
    // about 4.01.
    const Case cases[] = {
        {1920, 1080, {0, 0, 1920, 1080}, 0.0f, 14.25f * 1080 / 1920 * 0.5f},                   // the whole screen
        {2400, 1080, {0, 0, 2300, 1080}, -(1 - 2400.0f / 2300), 14.25f * 1080 / 2400 * 0.5f},  // a notch on the right
        {2400, 1080, {100, 0, 2300, 1080}, 0.0f, 14.25f * 1080 / 2400 * 0.5f},                 // on the left: xMax is W
        {2000, 1000, {50, 40, 1900, 920}, -(1 - 2000.0f / 1950), 14.25f * 1000 / 2000 * 0.5f},
    };
    CameraViewController* controller = Place(uiCamera);
    for (const auto& c : cases) {
        screen.SetResolution(c.width, c.height);
        screen.SetSafeArea(c.safe);
        // Applies again each time it is enabled.
        controller->SetEnabled(false);
        controller->SetEnabled(true);
        const engine::Vector3 position = uiCamera->GetTransform()->Position();
        EXPECT_FLOAT_EQ(position.x, c.x) << c.width << " safe xMax " << c.safe.XMax();
        EXPECT_FLOAT_EQ(position.y, 2);
        EXPECT_FLOAT_EQ(position.z, 3);
        EXPECT_FLOAT_EQ(uiCamera->OrthographicSize(), c.size) << c.width;
    }
    EXPECT_EQ(world.Service<RenderQuality>().GetQualityLevel(), 5);
}

TEST_F(CameraViewControllerTest, LogsTheScreenAndTheSafeAreaInGreen) {
    screen.SetResolution(2400, 1080);
    // xMax is x plus width, 80.5 + 2219.5 = 2300, which is logged without decimals while 80.5
    // keeps its fraction.
    screen.SetSafeArea({80.5f, 0, 2219.5f, 1080});
    testsupport::LogCapture log;
    Place(uiCamera);
    EXPECT_TRUE(log.Contains("<color=green>Screen.width 2400 Screen.height 1080</color>"));
    EXPECT_TRUE(log.Contains("<color=green>SafeArea xMax = 2300 xMin = 80.5 X = 80.5</color>"));
}

TEST_F(CameraViewControllerTest, ASafeAreaWithNoWidthGivesNoOffsetAndAMissingCameraIsReported) {
    // Here xMax is 0, so the screen width cannot be divided by it; the expected offset is 0.
    screen.SetSafeArea({0, 0, 0, 0});
    Place(uiCamera);
    EXPECT_FLOAT_EQ(uiCamera->GetTransform()->Position().x, 0);

    // The first controller left x at 0, so the camera is moved away again to show that the one
    // without a camera does not touch it.
    uiCamera->GetTransform()->SetPosition({9, -4, -10});
    testsupport::LogCapture log;
    Place(nullptr);
    EXPECT_TRUE(log.Contains("CameraViewController: no UI camera set on View"));
    EXPECT_FLOAT_EQ(uiCamera->GetTransform()->Position().x, 9);
}

}  // namespace
