/*
 * Checks editing, limits and focus of an InputField by its text and by the events it raises. The
 * fixture wires a field to a text and a placeholder and records each value change and each
 * finished edit in order. Most tests call the field's own methods after Focus; the last one
 * injects keys into the Input service and steps frames, so the field has to pick them up itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestHelpers.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace {

using engine::InputField;

class InputFieldTest : public uitest::UiTest {
public:
    void SetUp() override {
        canvas = MakeCanvas();
        engine::GameObject* object = engine::RectTransform::CreateObject("field", canvas->GetTransform());
        object->AddComponent<engine::Image>();
        field = object->AddComponent<InputField>();
        shown = engine::RectTransform::CreateObject("text", object->GetTransform())->AddComponent<engine::Text>();
        placeholder =
            engine::RectTransform::CreateObject("placeholder", object->GetTransform())->AddComponent<engine::Text>();
        field->SetTextComponent(shown);
        field->SetPlaceholder(placeholder);
        // Listeners append to the fixture's vectors, so tests can compare the full order of events
        // and notice extra ones.
        field->OnValueChanged().Add([this](std::string t) { changes.push_back(t); });
        field->OnEndEdit().Add([this](std::string t) { ends.push_back(t); });
    }
    // Hands a click straight to the field, so no raycast or event dispatch takes part.
    void Focus() {
        auto data = Pointer(0, 0);
        field->OnPointerClick(data);
    }

    engine::Canvas* canvas = nullptr;
    InputField* field = nullptr;
    engine::Text* shown = nullptr;
    engine::Text* placeholder = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, TypingEditsOnlyWhileFocusedAndReturnEndsTheEdit) {
    field->SendText("x");
    EXPECT_EQ(field->GetText(), "") << "not focused";
    EXPECT_TRUE(placeholder->Enabled());
    Focus();
    field->SendText("hé");
    field->SendText("y");
    field->SendBackspace();
    EXPECT_EQ(field->GetText(), "hé");
    EXPECT_EQ(shown->GetText(), "hé");
    EXPECT_FALSE(placeholder->Enabled());
    // The é takes two bytes in UTF-8, and one backspace has to remove both.
    field->SendBackspace();
    EXPECT_EQ(field->GetText(), "h") << "backspace removes a whole character";
    field->SendReturn();
    EXPECT_FALSE(field->IsFocused());
    // The refused "x" and the closing return add no change.
    EXPECT_EQ(changes, (std::vector<std::string>{"hé", "héy", "hé", "h"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"h"}));
}

TEST_F(InputFieldTest, CharacterLimitCountsCharacters) {
    field->SetCharacterLimit(3);
    Focus();
    field->SendText("äöüß");
    // Each of these characters takes two bytes in UTF-8, so the three that stay are six bytes
    // long. A limit on bytes would split one.
    EXPECT_EQ(field->GetText(), "äöü");
    field->SendText("z");
    EXPECT_EQ(field->GetText(), "äöü");
    // Typing at the limit changes nothing and so raises no event. The count is read before
    // SetText, which is cut to the limit as well.
    EXPECT_EQ(changes.size(), 1u);
    field->SetText("abcdef");
    EXPECT_EQ(field->GetText(), "abc");
}

TEST_F(InputFieldTest, DeselectEndsTheEditAndReadOnlyRefusesTyping) {
    Focus();
    field->SendText("a\nb");
    EXPECT_EQ(field->GetText(), "a") << "a line break ends a single-line edit";
    EXPECT_EQ(ends, (std::vector<std::string>{"a"}));
    // The line break ended the edit, so the field needs focus again before losing it can end a
    // second one.
    Focus();
    engine::BaseEventData data;
    field->OnDeselect(data);
    EXPECT_EQ(ends.size(), 2u);
    field->SetReadOnly(true);
    Focus();
    // Clicked but read-only, the field leaves its text as it was.
    field->SendText("c");
    EXPECT_EQ(field->GetText(), "a");
}

}  // namespace

namespace {

TEST_F(InputFieldTest, AFocusedFieldTakesTheKeyboardThroughInput) {
    auto& input = world.Service<engine::Input>();
    input.InjectText("ab");
    Step();
    EXPECT_EQ(field->GetText(), "") << "not focused";
    Focus();
    // The earlier "ab" is not saved up for the field: after the backspace just "c" is left, not
    // "abc".
    input.InjectText("cd");
    // Text and key are injected in separate frames, so the backspace meets a field that already
    // holds "cd".
    Step();
    input.InjectKeyDown("backspace");
    Step();
    EXPECT_EQ(field->GetText(), "c");
    input.InjectKeyDown("return");
    Step();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"c"}));
}

}  // namespace
