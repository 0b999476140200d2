/*
 * Checks two length readings, one from a text and one from an input field. Both give 0 as long as
 * their control is unset, and the text is counted in characters, not bytes.
 */
#include "ui/scrolling/TextLength.h"

#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace {

class TextLengthTest : public testsupport::WorldTest {};

TEST_F(TextLengthTest, CountsCharactersAndReadsZeroWithoutItsControls) {
    engine::GameObject* object = engine::RectTransform::CreateObject("Counter");
    auto* length = object->AddComponent<TextLength>();
    EXPECT_EQ(length->LengthText(), 0);
    EXPECT_EQ(length->LengthInputField(), 0);

    auto* label = engine::RectTransform::CreateObject("Label", object->GetTransform())->AddComponent<engine::Text>();
    // The hex escape takes in as many hex digits as follow it; it ends here because 'l' is not
    // one.
    label->SetText("h\xC3\xA9llo");  // "héllo": six bytes, five characters
    length->TextComponent = label;
    EXPECT_EQ(length->LengthText(), 5);

    auto* input =
        engine::RectTransform::CreateObject("Input", object->GetTransform())->AddComponent<engine::InputField>();
    input->SetText("abc");
    length->InputComponent = input;
    EXPECT_EQ(length->LengthInputField(), 3);
}

}  // namespace
