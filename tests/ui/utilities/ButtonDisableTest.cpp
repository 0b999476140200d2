/*
 * Checks a small component that makes a button interactable again, called after a delay through
 * Invoke or directly. The first test follows the button's state over time, and the second reads
 * the log for a button that has been destroyed.
 */
#include "ui/utilities/ButtonDisable.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace {

class ButtonDisableTest : public testsupport::WorldTest {};

TEST_F(ButtonDisableTest, ADelayedCallMakesTheDisabledButtonUsableAgain) {
    engine::GameObject* object = engine::RectTransform::CreateObject("Play");
    auto* button = object->AddComponent<engine::Button>();
    auto* enabler = object->AddComponent<ButtonDisable>();
    enabler->button = button;

    button->SetInteractable(false);
    enabler->Invoke("EnableButton", 0.5, [enabler] { enabler->EnableButton(); });
    // Half a second is 30 frames: after 20 the button is still disabled, and after 40 the call has
    // been made.
    Step(20);
    EXPECT_FALSE(button->IsInteractable());
    Step(20);
    EXPECT_TRUE(button->IsInteractable());
}

TEST_F(ButtonDisableTest, AMissingOrDestroyedButtonIsReported) {
    engine::GameObject* object = engine::RectTransform::CreateObject("Play");
    auto* enabler = object->AddComponent<ButtonDisable>();
    enabler->button = engine::RectTransform::CreateObject("Gone")->AddComponent<engine::Button>();
    // Destroyed at once, so the component's button field still refers to an object that is gone
    // when EnableButton runs. The message names the component's own object, Play.
    engine::Object::DestroyImmediate(enabler->button->GetGameObject());
    testsupport::LogCapture log;
    enabler->EnableButton();
    EXPECT_TRUE(log.Contains("ButtonDisable: no button to enable on Play"));
}

}  // namespace
