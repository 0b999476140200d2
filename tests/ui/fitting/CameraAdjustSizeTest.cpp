/*
 * Checks how a fitter turns the screen's aspect into an orthographic camera size and, for some
 * aspects, a new height for its own object. The fixture supplies one camera tagged MainCamera; a
 * test sets the screen, places a fitter, then reads back the camera's size and the fitter's
 * position. The fit runs when the component is enabled, so the screen and the fitter's fields have
 * to be set before that moment.
 */
#include "ui/fitting/CameraAdjustSize.h"

#include <gtest/gtest.h>

#include <optional>

#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "ui/fitting/RenderQuality.h"

namespace {

class CameraAdjustSizeTest : public testsupport::WorldTest {
public:
    CameraAdjustSizeTest() {
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
    }
    // The object stays inactive until its position and camera are set, because activation runs the
    // fit at once. With own left null the fitter uses the camera tagged MainCamera.
    CameraAdjustSize* PlaceFitter(const engine::Vector3& position, engine::Camera* own = nullptr) {
        engine::GameObject* object = engine::GameObject::Create("Fitter");
        object->SetActive(false);
        object->GetTransform()->SetPosition(position);
        auto* fitter = object->AddComponent<CameraAdjustSize>();
        fitter->_maincam = own;
        object->SetActive(true);
        return fitter;
    }
    engine::Screen& screen = world.Service<engine::Screen>();
    engine::Camera* camera = nullptr;
};

TEST_F(CameraAdjustSizeTest, TheCameraAspectPicksTheSizeAndTheOwnHeight) {
    struct Case {
        int width, height;
        float size;
        std::optional<float> y;  // unset: the object keeps its height
    };
    // Neighbouring rows bracket the switches: 2.596 gives 4.2 but 2.595 gives 4.25. Below 1.77 the
    // size is computed as H / W x 7.8, so 1280x1024 gives 0.8 x 7.8 = 6.24.
    const Case cases[] = {
        {2600, 1000, 4.2f, 0.2f},          {2596, 1000, 4.2f, 0.2f},
        {2595, 1000, 4.25f, 0.275f},       {2166, 1000, 4.25f, 0.275f},
        {2165, 1000, 4.3f, 0.29f},  // only [2.165, 2.166) is 4.3
        {2164, 1000, 4.2f, 0.2f},          {2000, 1000, 4.2f, 0.2f},
        {1999, 1000, 5.0f, std::nullopt},  {1900, 1000, 5.0f, std::nullopt},  // exactly 1.9
        {1920, 1080, 4.1f, 0.1f},                                             // 16:9
        {1770, 1000, 4.1f, 0.1f},          {1769, 1000, 1000.0f / 1769.0f * 7.8f, std::nullopt},
        {1500, 1000, 5.2f, std::nullopt},  // 15.6 x H / W x 0.5
        {1280, 1024, 6.24f, std::nullopt},
    };
    const engine::Vector3 start{3, 7, 1};
    CameraAdjustSize* fitter = PlaceFitter(start);
    for (const auto& c : cases) {
        screen.SetResolution(c.width, c.height);
        // An earlier row may have changed y, and rows without a y expect the starting height of 7.
        fitter->GetTransform()->SetPosition(start);
        // Applies again each time it is enabled.
        fitter->SetEnabled(false);
        fitter->SetEnabled(true);
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), c.size) << c.width << "x" << c.height;
        const engine::Vector3 position = fitter->GetTransform()->Position();
        EXPECT_FLOAT_EQ(position.y, c.y.value_or(start.y)) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(position.x, start.x);
        EXPECT_FLOAT_EQ(position.z, start.z);
    }
    EXPECT_EQ(world.Service<RenderQuality>().GetQualityLevel(), 5);
}

TEST_F(CameraAdjustSizeTest, TheOwnWidthToBeSeenAndTheOwnCameraAreUsed) {
    engine::Camera* other = engine::GameObject::Create("UI Camera")->AddComponent<engine::Camera>();
    // The aspect 1.5 differs from the screen's 1000 / 800 = 1.25 on purpose: the expected size, 10
    // x 0.8 x 0.5 = 4, follows the screen's dimensions.
    other->SetAspect(1.5f);
    // The value 9 is far from the fitted 4, so a write to the wrong camera would show.
    camera->SetOrthographicSize(9);
    screen.SetResolution(1000, 800);
    engine::GameObject* object = engine::GameObject::Create("Fitter");
    object->SetActive(false);
    auto* fitter = object->AddComponent<CameraAdjustSize>();
    fitter->_maincam = other;
    fitter->_widthToBeSeen = 10;
    object->SetActive(true);
    EXPECT_FLOAT_EQ(other->OrthographicSize(), 10 * 800.0f / 1000.0f * 0.5f);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 9);
}

TEST_F(CameraAdjustSizeTest, WithoutAnyCameraItOnlyLogs) {
    // Without this the fitter would find the tagged camera even though its own is null.
    engine::Object::DestroyImmediate(camera->GetGameObject());
    testsupport::LogCapture log;
    CameraAdjustSize* fitter = PlaceFitter({3, 7, 1});
    EXPECT_TRUE(log.Contains("CameraAdjustSize: no camera to fit on Fitter"));
    EXPECT_FLOAT_EQ(fitter->GetTransform()->Position().y, 7);
    EXPECT_EQ(world.Service<RenderQuality>().GetQualityLevel(), RenderQuality::kDefaultLevel);
}

}  // namespace
