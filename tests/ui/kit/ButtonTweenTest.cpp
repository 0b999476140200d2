/*
 * Checks the press effect of ButtonTween and, in a second fixture, three small helpers for the
 * camera, the canvas and the safe area. The press effect needs a Button on the same object and
 * runs on while the time scale is zero. The helpers find their component on their own object, and
 * two of them listen to one static orientation event, which ties its listener count to what is
 * alive and enabled.
 */
#include "ui/kit/ButtonTween.h"

#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/events/PointerEventData.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/kit/CameraManager.h"
#include "ui/kit/CanvasScaleAdjuster.h"
#include "ui/kit/OrientationShifter.h"
#include "ui/kit/SafeAreaResizer.h"

namespace {

using Toyhouse::UI::ButtonTween;

class KitButtonTweenTest : public testsupport::WorldTest {
public:
    ButtonTween* Place(bool withButton) {
        auto* object = engine::RectTransform::CreateObject("Button");
        // A scale of 2 shows that the press works from the object's own scale: pressed it is 1.6,
        // which is 0.8 times 2, and released it is 2 again. The scale is set before ButtonTween is
        // added.
        object->GetTransform()->SetLocalScale({2, 2, 1});
        if (withButton) object->AddComponent<engine::Button>();
        return object->AddComponent<ButtonTween>();
    }
    float ScaleX(ButtonTween* tween) const { return tween->GetTransform()->LocalScale().x; }

    engine::PointerEventData data;
};

TEST_F(KitButtonTweenTest, APressShrinksTheButtonAndAReleaseRestoresIt) {
    ButtonTween* tween = Place(true);
    engine::Time::SetTimeScale(0);  // the press still shows while the game is paused
    tween->OnPointerDown(data);
    Step(30);
    EXPECT_FLOAT_EQ(ScaleX(tween), 1.6f);
    tween->OnPointerUp(data);
    Step(30);
    EXPECT_FLOAT_EQ(ScaleX(tween), 2.0f);
    engine::Time::SetTimeScale(1);
}

TEST_F(KitButtonTweenTest, WithoutAButtonAPressDoesNothing) {
    ButtonTween* tween = Place(false);
    tween->OnPointerDown(data);
    Step(30);
    EXPECT_FLOAT_EQ(ScaleX(tween), 2.0f);
}

class KitSceneHelpersTest : public testsupport::WorldTest {};

TEST_F(KitSceneHelpersTest, CameraCanvasAndSafeAreaHelpersUseTheirOwnObject) {
    auto* cameraObject = engine::GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    EXPECT_EQ(cameraObject->AddComponent<Kestrelwood::Common::CameraManager>()->GetCurrentCamera(), camera);
    EXPECT_EQ(
        engine::GameObject::Create("Empty")->AddComponent<Kestrelwood::Common::CameraManager>()->GetCurrentCamera(),
        nullptr);

    auto* canvasObject = engine::RectTransform::CreateObject("Canvas");
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    // Starts at a value other than 10, so the check below shows that adding the adjuster changed
    // it, with no frame stepped in between.
    canvas->SetPlaneDistance(100);
    canvasObject->AddComponent<Kestrelwood::Common::CanvasScaleAdjuster>();
    EXPECT_FLOAT_EQ(canvas->PlaneDistance(), 10);

    auto* safeObject = engine::RectTransform::CreateObject("Safe");
    auto* safe = safeObject->AddComponent<Kestrelwood::Common::SafeAreaResizer>();
    EXPECT_EQ(safe->Rect(), engine::RectTransform::Of(safeObject));

    // Both listen while enabled and change nothing on a switch.
    auto& event = Kestrelwood::Common::OrientationShifter::orientationChangeEvent;
    // One listener is the canvas adjuster and the other the safe area resizer. Because the event
    // is static, a listener left alive elsewhere would raise this count.
    EXPECT_EQ(event.Count(), 2u);
    event.Invoke(true);
    EXPECT_FLOAT_EQ(canvas->PlaneDistance(), 10);
    // Disabling the resizer removes its listener, which leaves the one of the canvas adjuster.
    safe->SetEnabled(false);
    EXPECT_EQ(event.Count(), 1u);
}

}  // namespace
