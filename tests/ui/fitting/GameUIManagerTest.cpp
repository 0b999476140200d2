/*
 * Checks a manager that fits the UI camera once, when it is first activated. The safe area's right
 * edge sets the camera's x, while its y and z stay as they were, and the size comes from
 * widthToBeSeen and the full screen's proportions. Screen, safe area and fields must all be ready
 * before activation, since later enables change nothing.
 */
#include "ui/fitting/GameUIManager.h"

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

class GameUIManagerTest : public testsupport::WorldTest {
public:
    GameUIManagerTest() {
        auto* cameraObject = engine::GameObject::Create("UI Camera");
        cameraObject->GetTransform()->SetPosition(kCameraStart);
        uiCamera = cameraObject->AddComponent<engine::Camera>();
    }
    // The fields are filled in while the object is inactive, because activation runs the one and
    // only fit.
    GameUIManager* Place(engine::Camera* camera, float widthToBeSeen = 14.25f) {
        engine::GameObject* object = engine::GameObject::Create("GameUI");
        object->SetActive(false);
        object->GetTransform()->SetPosition({5, 2, 3});
        auto* manager = object->AddComponent<GameUIManager>();
        manager->uiCamera = camera;
        manager->widthToBeSeen = widthToBeSeen;
        object->SetActive(true);
        return manager;
    }
    static constexpr engine::Vector3 kCameraStart{9, -4, -10};
    engine::Screen& screen = world.Service<engine::Screen>();
    engine::Camera* uiCamera = nullptr;
};

TEST_F(GameUIManagerTest, TheSafeAreaShiftsTheCameraAtItsOwnHeightAndTheScreenSizesIt) {
    struct Case {
        int width, height;
        engine::Rect safe;
        float x;
        float size;
    };
    // When xMax falls short of the screen width, x becomes -W / xMax, for instance -2400 / 2300 =
    // -1.043; when the two are equal it is 0. The left inset matters only through xMax: 100 + 2300
    // reaches the full 2400, so nothing shifts.
    const Case cases[] = {
        {1920, 1080, {0, 0, 1920, 1080}, 0.0f, 14.25f * 1080 / 1920 * 0.5f},
        {2400, 1080, {0, 0, 2300, 1080}, -2400.0f / 2300, 14.25f * 1080 / 2400 * 0.5f},  // about one unit left
        {2400, 1080, {100, 0, 2300, 1080}, 0.0f, 14.25f * 1080 / 2400 * 0.5f},
        {2000, 1000, {50, 40, 1900, 920}, -2000.0f / 1950, 14.25f * 1000 / 2000 * 0.5f},
    };
    for (const auto& c : cases) {
        screen.SetResolution(c.width, c.height);
        screen.SetSafeArea(c.safe);
        // The previous case moved x, so the camera goes back to its start before the next manager
        // fits it.
        uiCamera->GetTransform()->SetPosition(kCameraStart);
        // Each case needs a new manager, as one that has already fitted would not do so again.
        Place(uiCamera);
        const engine::Vector3 position = uiCamera->GetTransform()->Position();
        EXPECT_FLOAT_EQ(position.x, c.x) << c.width << " safe xMax " << c.safe.XMax();
        // The manager's object stands at y 2 and z 3, so these checks show that its position is
        // not copied to the camera.
        EXPECT_FLOAT_EQ(position.y, kCameraStart.y);
        EXPECT_FLOAT_EQ(position.z, kCameraStart.z);
        EXPECT_FLOAT_EQ(uiCamera->OrthographicSize(), c.size) << c.width;
    }
    EXPECT_EQ(world.Service<RenderQuality>().GetQualityLevel(), 5);
}

TEST_F(GameUIManagerTest, AppliesOnceAndLogsTheSameLinesAsTheViewController) {
    engine::Log::SetAppLogEnabled(true);
    screen.SetResolution(2400, 1080);
    screen.SetSafeArea({0, 0, 2300, 1080});
    testsupport::LogCapture log;
    GameUIManager* manager = Place(uiCamera, 10);
    EXPECT_TRUE(log.Contains("<color=green>Screen.width 2400 Screen.height 1080</color>"));
    EXPECT_TRUE(log.Contains("<color=green>SafeArea xMax = 2300 xMin = 0 X = 0</color>"));

    // With this safe area a second fit would put x at 0. The old -1.043 staying in place shows
    // that enabling again does not refit.
    screen.SetSafeArea({0, 0, 2400, 1080});
    manager->SetEnabled(false);
    manager->SetEnabled(true);
    EXPECT_FLOAT_EQ(uiCamera->GetTransform()->Position().x, -2400.0f / 2300);
    // 10 x 1080 / 2400 x 0.5 = 2.25, so the width set on the manager replaces the usual 14.25.
    EXPECT_FLOAT_EQ(uiCamera->OrthographicSize(), 10 * 1080.0f / 2400 * 0.5f);
    engine::Log::SetAppLogEnabled(false);
}

TEST_F(GameUIManagerTest, WithoutACameraItOnlyLogs) {
    testsupport::LogCapture log;
    Place(nullptr);
    EXPECT_TRUE(log.Contains("GameUIManager: no UI camera set on GameUI"));
    // A camera does exist in the world, but the manager does not fall back to it.
    EXPECT_FLOAT_EQ(uiCamera->GetTransform()->Position().x, kCameraStart.x);
}

}  // namespace
