/*
 * Drives GenericPrompt through showing, hiding and re-enabling with a text label as its child.
 * ShowPrompt sets the text and activates the object, while EnablePrompt activates it and leaves
 * the text alone. DisablePrompt clears the text when it hides a shown prompt, but not when the
 * prompt is hidden already.
 */
#include "ui/kit/GenericPrompt.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace {

using Kestrelwood::UI::GenericPrompt;

class GenericPromptTest : public testsupport::WorldTest {
public:
    void SetUp() override {
        engine::GameObject* object = engine::RectTransform::CreateObject("Prompt");
        label = engine::RectTransform::CreateObject("Label", object->GetTransform())->AddComponent<engine::Text>();
        prompt = object->AddComponent<GenericPrompt>();
        prompt->_promptText = label;
        // Starts hidden, so a prompt seen as shown was activated by the test's own call.
        object->SetActive(false);
    }
    bool Shown() const { return prompt->GetGameObject()->ActiveSelf(); }

    engine::Text* label = nullptr;
    GenericPrompt* prompt = nullptr;
};

TEST_F(GenericPromptTest, ShowsAMessageAndHidesItAgain) {
    prompt->ShowPrompt("Well done!");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(label->GetText(), "Well done!");

    prompt->ShowPrompt("Try again");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(label->GetText(), "Try again");

    prompt->DisablePrompt();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(label->GetText(), "");
}

TEST_F(GenericPromptTest, EnableAndDisableLeaveTheTextOfAPromptAlreadyThere) {
    label->SetText("kept");
    prompt->DisablePrompt();
    EXPECT_EQ(label->GetText(), "kept") << "already hidden: nothing to clear";
    prompt->EnablePrompt();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(label->GetText(), "kept");
}

TEST_F(GenericPromptTest, WithoutALabelItLogsAndStillShows) {
    testsupport::LogCapture log;
    // Dropped after setup, so ShowPrompt meets a null label: the log line must not replace the
    // activation.
    prompt->_promptText = nullptr;
    prompt->ShowPrompt("Hello");
    EXPECT_TRUE(log.Contains("no prompt text"));
    EXPECT_TRUE(Shown());
    prompt->DisablePrompt();
    EXPECT_FALSE(Shown());
}

}  // namespace
