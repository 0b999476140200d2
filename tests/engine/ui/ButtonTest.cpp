/*
 * Tests a button by calling its pointer and submit handlers directly, with no input system in
 * between. One group of checks counts which events reach the click handlers, the other follows the
 * tint that each pointer state gives to the image on the same object. SetUp builds the canvas,
 * image and button anew for every test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace {

using engine::Button;
using engine::Color;
using engine::Selectable;

class ButtonTest : public uitest::UiTest {
public:
    void SetUp() override {
        canvas = MakeCanvas();
        engine::GameObject* object = engine::RectTransform::CreateObject("button", canvas->GetTransform());
        // The image is added before the button and sits on the same object. The colour test reads
        // the button's state from its tint.
        image = object->AddComponent<engine::Image>();
        button = object->AddComponent<Button>();
    }
    // Sends a click straight to the button, by default with the left mouse button.
    void Click(engine::PointerEventData::InputButton which = engine::PointerEventData::InputButton::Left) {
        auto data = Pointer(0, 0);
        data.button = which;
        button->OnPointerClick(data);
    }

    engine::Canvas* canvas = nullptr;
    engine::Image* image = nullptr;
    Button* button = nullptr;
};

TEST_F(ButtonTest, ClickRunsHandlersInOrderAndRemoveAllClearsThem) {
    std::vector<int> calls;
    button->OnClick().Add([&] { calls.push_back(1); });
    button->OnClick().Add([&] { calls.push_back(2); });
    Click();
    Click(engine::PointerEventData::InputButton::Right);
    // Submit activates the button without a pointer and runs the same handlers, which gives the
    // second 1, 2 pair.
    engine::BaseEventData submit;
    button->OnSubmit(submit);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1, 2})) << "left click and submit, not the right button";
    button->OnClick().Clear();
    Click();
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(ButtonTest, NotInteractableOrInANonInteractableGroupIgnoresClicks) {
    int clicks = 0;
    button->OnClick().Add([&] { ++clicks; });
    button->SetInteractable(false);
    Click();
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    // The group sits on the canvas, a parent of the button, so this shows that its setting reaches
    // down to children.
    auto* group = canvas->GetGameObject()->AddComponent<engine::CanvasGroup>();
    group->SetInteractable(false);
    Click();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->CurrentState(), Selectable::State::Disabled);
    group->SetInteractable(true);
    // The button's own flag stayed on throughout, so switching the group back is enough to make
    // clicks count again.
    Click();
    EXPECT_EQ(clicks, 1);
    button->SetEnabled(false);
    Click();
    EXPECT_EQ(clicks, 1) << "a disabled component takes no clicks";
}

TEST_F(ButtonTest, ColourTintFollowsThePointerState) {
    engine::ColorBlock colors;
    colors.normalColor = Color::White();
    colors.highlightedColor = Color::Green();
    colors.pressedColor = Color::Red();
    colors.disabledColor = Color::Blue();
    button->SetColors(colors);
    // Setting the colours applies the one for the current state at once, without a step.
    EXPECT_EQ(image->Tint(), Color::White());
    auto data = Pointer(0, 0);
    button->OnPointerEnter(data);
    EXPECT_EQ(image->Tint(), Color::Green());
    // Pressing wins over highlighting while the pointer is still inside.
    button->OnPointerDown(data);
    EXPECT_EQ(button->CurrentState(), Selectable::State::Pressed);
    EXPECT_EQ(image->Tint(), Color::Red());
    button->OnPointerExit(data);
    EXPECT_EQ(image->Tint(), Color::White()) << "held but outside shows normal";
    // The press is still held when the pointer comes back, and releasing it inside leaves the
    // button highlighted.
    button->OnPointerEnter(data);
    button->OnPointerUp(data);
    EXPECT_EQ(image->Tint(), Color::Green());
    button->SetInteractable(false);
    // The disabled colour replaces the highlight although the pointer is still over the button.
    EXPECT_EQ(image->Tint(), Color::Blue());
    // The state colour is kept apart as a tint, so a colour set on the image survives every change
    // of state.
    EXPECT_EQ(image->GetColor(), Color::White()) << "the graphic's own colour is untouched";

    // A group switched off shows on the next frame.
    button->SetInteractable(true);
    canvas->GetGameObject()->AddComponent<engine::CanvasGroup>()->SetInteractable(false);
    // Unlike the button's own setter, which changed the tint at once, a change in a group is
    // picked up by stepping a frame.
    Step();
    EXPECT_EQ(image->Tint(), Color::Blue());
}

}  // namespace
