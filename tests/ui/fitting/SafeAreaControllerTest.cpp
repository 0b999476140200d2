/*
 * Checks a controller that turns the screen's safe area into the anchors of a rectangle, either
 * one assigned to it or its object's own. The area is read once, but the anchors are written on
 * every enable. Tests therefore set the screen and safe area before placing a controller, and use
 * a new controller whenever a different area should count.
 */
#include "ui/fitting/SafeAreaController.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace {

class SafeAreaControllerTest : public testsupport::WorldTest {
public:
    // A null target leaves the controller to fit the rectangle of its own object. The target is
    // assigned before activation because the anchors are written then.
    SafeAreaController* Place(engine::RectTransform* target = nullptr) {
        engine::GameObject* object = engine::RectTransform::CreateObject("SafeArea", nullptr, false);
        auto* controller = object->AddComponent<SafeAreaController>();
        controller->_rectTransform = target;
        object->SetActive(true);
        return controller;
    }
    static void ExpectAnchors(const engine::RectTransform& rect, engine::Vector2 min, engine::Vector2 max) {
        EXPECT_FLOAT_EQ(rect.AnchorMin().x, min.x);
        EXPECT_FLOAT_EQ(rect.AnchorMin().y, min.y);
        EXPECT_FLOAT_EQ(rect.AnchorMax().x, max.x);
        EXPECT_FLOAT_EQ(rect.AnchorMax().y, max.y);
    }
    engine::Screen& screen = world.Service<engine::Screen>();
};

TEST_F(SafeAreaControllerTest, TheSafeAreaBecomesTheAnchorsAsFractionsOfTheScreen) {
    struct Case {
        int width, height;
        engine::Rect safe;
        engine::Vector2 min, max;
    };
    // The anchors are the area's edges divided by the screen's size. In the second row the right
    // edge is 100 + 2200 = 2300 and the top 50 + 1000 = 1050, giving 2300 / 2400 and 1050 / 1080.
    const Case cases[] = {
        {1920, 1080, {0, 0, 1920, 1080}, {0, 0}, {1, 1}},
        {2400, 1080, {100, 50, 2200, 1000}, {100.0f / 2400, 50.0f / 1080}, {2300.0f / 2400, 1050.0f / 1080}},
        {1080, 2340, {0, 0, 1080, 2240}, {0, 0}, {1, 2240.0f / 2340}},  // a portrait notch at the top
    };
    for (const auto& c : cases) {
        screen.SetResolution(c.width, c.height);
        screen.SetSafeArea(c.safe);
        SafeAreaController* controller = Place();
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        ExpectAnchors(*engine::RectTransform::Of(controller->GetGameObject()), c.min, c.max);
    }
}

TEST_F(SafeAreaControllerTest, TheSafeAreaIsReadOnceButAppliedOnEveryEnable) {
    screen.SetResolution(2000, 1000);
    screen.SetSafeArea({100, 0, 1800, 1000});
    SafeAreaController* controller = Place();
    auto* rect = engine::RectTransform::Of(controller->GetGameObject());

    // Spoiling the anchors and widening the safe area separates the two effects. The enable must
    // write the anchors again, but from the first reading: 100 / 2000 = 0.05 and 1900 / 2000 =
    // 0.95, not 0 and 1.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    screen.SetSafeArea({0, 0, 2000, 1000});
    controller->SetEnabled(false);
    controller->SetEnabled(true);
    ExpectAnchors(*rect, {0.05f, 0}, {0.95f, 1});
}

TEST_F(SafeAreaControllerTest, ARectangleSetInTheSceneIsTheOneFitted) {
    // No resolution is set here, so the expected 0.5 and 1 rely on the test world starting with a
    // 1280x720 screen.
    screen.SetSafeArea({0, 0, 640, 720});
    engine::GameObject* panel = engine::RectTransform::CreateObject("Panel");
    auto* target = engine::RectTransform::Of(panel);
    SafeAreaController* controller = Place(target);
    ExpectAnchors(*target, {0, 0}, {0.5f, 1});
    // The controller's own rectangle keeps the centred anchors it was created with.
    ExpectAnchors(*engine::RectTransform::Of(controller->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f});
}

TEST_F(SafeAreaControllerTest, AnObjectWithoutARectangleIsReported) {
    testsupport::LogCapture log;
    engine::GameObject* object = engine::GameObject::Create("Plain");
    // The object is already active, so the report is expected straight away, without stepping a
    // frame.
    object->AddComponent<SafeAreaController>();
    EXPECT_TRUE(log.Contains("SafeAreaController: no rectangle to fit on Plain"));
}

}  // namespace
