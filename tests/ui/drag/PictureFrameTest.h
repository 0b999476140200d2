#pragma once

#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace dragtest {

// A picture larger than its frame on a camera canvas at 100 pixels a world unit, as the colouring book
// shows its page. The frame is 400x300 at the screen's centre (world origin); the picture stretches over
// it and reaches 100 pixels past its left and right edges and 50 past its top and bottom.
class PictureFrameTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        auto* cameraObject = engine::GameObject::Create("UI Camera");
        cameraObject->GetTransform()->SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(3.6f);  // 720 pixels over 7.2 units
        world.Service<engine::EventSystem>();

        auto* canvasObject = engine::RectTransform::CreateObject("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        canvas->SetPlaneDistance(10);
        engine::Canvas::ForceUpdateCanvases();

        frame = engine::RectTransform::Of(engine::RectTransform::CreateObject("Frame", canvasObject->GetTransform()));
        frame->SetSizeDelta({400, 300});
        picture = engine::RectTransform::Of(engine::RectTransform::CreateObject("Picture", frame));
        picture->SetAnchors({0, 0}, {1, 1});
        picture->SetOffsetMin({-100, -50});
        picture->SetOffsetMax({100, 50});
        picture->GetGameObject()->AddComponent<engine::Image>();
    }
    // The screen point over a world point.
    static engine::Vector2 Screen(engine::Vector2 worldPoint) {
        return {640 + worldPoint.x * 100, 360 + worldPoint.y * 100};
    }
    static void ExpectNear(engine::Vector2 actual, engine::Vector2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-2f);
        EXPECT_NEAR(actual.y, expected.y, 1e-2f);
    }

    engine::Input& input = world.Service<engine::Input>();
    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* frame = nullptr;
    engine::RectTransform* picture = nullptr;
};

}  // namespace dragtest
