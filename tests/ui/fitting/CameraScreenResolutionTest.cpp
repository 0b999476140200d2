/*
 * Checks a component that records a camera's size, width and position when it starts, then refits
 * that camera on every frame. Depending on maintainWidth it keeps either the recorded width or the
 * recorded height, and adaptPosition scales how far the camera moves to make up for the change.
 * The fixture puts the main camera on a 1600x900 screen, and tests then change the screen or the
 * camera and step one frame to see the result.
 */
#include "ui/fitting/CameraScreenResolution.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace {

class CameraScreenResolutionTest : public testsupport::WorldTest {
public:
    CameraScreenResolutionTest() {
        screen.SetResolution(1600, 900);
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->GetTransform()->SetPosition(kCameraStart);
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(5);
    }
    // Activation and one frame make the component take its baseline from the camera and screen as
    // they are now. Both must therefore be in their starting state before the call, and any new
    // resolution has to come after it.
    CameraScreenResolution* Place(bool maintainWidth, int adaptPosition) {
        engine::GameObject* object = engine::GameObject::Create("Resolution");
        object->SetActive(false);
        auto* fitter = object->AddComponent<CameraScreenResolution>();
        fitter->maintainWidth = maintainWidth;
        fitter->adaptPosition = adaptPosition;
        object->SetActive(true);
        Step();  // start: the defaults are recorded on the 1600x900 screen
        return fitter;
    }

    static constexpr engine::Vector3 kCameraStart{1, 2, -10};
    // Size times aspect: 5 x 1600 / 900 = 8.89. Dividing this by another aspect gives the size
    // that shows the same width.
    static constexpr float kDefaultWidth = 5.0f * 1600.0f / 900.0f;
    engine::Screen& screen = world.Service<engine::Screen>();
    engine::Camera* camera = nullptr;
};

TEST_F(CameraScreenResolutionTest, RecordsTheCameraWhenItFirstStarts) {
    CameraScreenResolution* fitter = Place(true, 1);
    EXPECT_FLOAT_EQ(fitter->defaultHeight, 5);
    EXPECT_FLOAT_EQ(fitter->defaultWidth, kDefaultWidth);
    EXPECT_FLOAT_EQ(fitter->cameraPos.y, kCameraStart.y);
}

TEST_F(CameraScreenResolutionTest, KeepsTheViewWidthOrHeightAndMovesByTheFactor) {
    struct Case {
        bool maintainWidth;
        int adaptPosition;
        float size;
        engine::Vector3 position;
    };
    // On a 1200x900 screen (aspect 4:3) the view that was 8.89 units wide needs size 6.67.
    const float keptWidthSize = kDefaultWidth / (4.0f / 3.0f);
    // Negative here: 5 - 6.67 = -1.67. Factor 1 thus lowers the camera from y 2 to 0.33, and
    // factor -2 raises it to 5.33.
    const float heightGap = 5.0f - keptWidthSize;
    // 8.89 - 6.67 = 2.22, so factor 1 moves x from 1 to 3.22 and factor -1 moves it to -1.22.
    const float widthGap = kDefaultWidth - 5.0f * 4.0f / 3.0f;
    const Case cases[] = {
        {true, 0, keptWidthSize, kCameraStart},  // only the size follows the screen
        {true, 1, keptWidthSize, {1, 2 + heightGap, -10}},
        {true, -2, keptWidthSize, {1, 2 - 2 * heightGap, -10}},
        {false, 0, 5, kCameraStart},
        {false, 1, 5, {1 + widthGap, 2, -10}},
        {false, -1, 5, {1 - widthGap, 2, -10}},
    };
    for (const auto& c : cases) {
        // Each new component records its own baseline, so the screen and camera must be back at
        // their starting values before Place.
        screen.SetResolution(1600, 900);
        camera->SetOrthographicSize(5);
        camera->GetTransform()->SetPosition(kCameraStart);
        CameraScreenResolution* fitter = Place(c.maintainWidth, c.adaptPosition);
        screen.SetResolution(1200, 900);
        Step();
        const engine::Vector3 position = camera->GetTransform()->Position();
        const auto label = ::testing::Message() << "maintainWidth " << c.maintainWidth << " adapt " << c.adaptPosition;
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), c.size) << label;
        EXPECT_FLOAT_EQ(position.x, c.position.x) << label;
        EXPECT_FLOAT_EQ(position.y, c.position.y) << label;
        EXPECT_FLOAT_EQ(position.z, c.position.z) << label;
        // A component left alive would go on refitting the shared camera each frame and disturb
        // the next case.
        engine::Object::DestroyImmediate(fitter->GetGameObject());
    }
}

TEST_F(CameraScreenResolutionTest, AnotherComponentsChangeIsOverwrittenEachFrame) {
    Place(true, 1);
    // The screen stays at 1600x900, so the next fit has to bring back exactly the recorded size
    // and position.
    camera->SetOrthographicSize(2);
    camera->GetTransform()->SetPosition({8, 8, 8});
    Step();
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5);
    EXPECT_FLOAT_EQ(camera->GetTransform()->Position().x, kCameraStart.x);
    EXPECT_FLOAT_EQ(camera->GetTransform()->Position().y, kCameraStart.y);
}

TEST_F(CameraScreenResolutionTest, WithoutAMainCameraItLogsAndLaterLeavesCamerasAlone) {
    // The camera stays alive without its tag, so the lookup at start finds no main camera.
    camera->GetGameObject()->SetTag("Untagged");
    testsupport::LogCapture log;
    Place(true, 1);
    EXPECT_TRUE(log.Contains("CameraScreenResolution: no main camera"));
    // With the tag back, a repeated lookup would find the camera. The size 3 surviving a frame
    // shows that the search is not made again.
    camera->GetGameObject()->SetTag("MainCamera");
    camera->SetOrthographicSize(3);
    Step();
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 3);
}

}  // namespace
