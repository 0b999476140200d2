#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

// The length in characters of a label's text and of an input field's text (0 without either).
class TextLength : public engine::Component {
public:
    engine::Ref<engine::Text> TextComponent;
    engine::Ref<engine::InputField> InputComponent;

    int LengthText() const;
    int LengthInputField() const;
};
