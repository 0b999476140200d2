/*
 * Keeps a line of UTF-8 text and edits it at its end while focused. Typing, backspace and limit
 * changes all go through Set, which applies the limit, updates the shown text and placeholder, and
 * then notifies listeners. Return, submit, deselection and disabling all end the edit through
 * DeactivateInputField.
 */
#include "InputField.h"

#include "Text.h"
#include "engine/events/PointerEventData.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte starts a character.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The first `count` characters of `text`.
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    // Stops at the first byte of the character after the last one wanted, so no character is
    // split: 2 characters of "aéb" are 3 bytes.
    std::size_t i = 0;
    for (std::size_t seen = 0; i < text.size(); ++i) {
        if (!IsContinuation(text[i])) {
            if (seen == count) break;
            ++seen;
        }
    }
    return text.substr(0, i);
}

}  // namespace

// A copy is not focused.
InputField::InputField(const InputField& other)
    : Selectable(other),
      text_(other.text_),
      characterLimit_(other.characterLimit_),
      readOnly_(other.readOnly_),
      textComponent_(other.textComponent_),
      placeholder_(other.placeholder_),
      onValueChanged_(other.onValueChanged_),
      onEndEdit_(other.onEndEdit_) {}

// Counts code points, so a letter followed by a combining accent counts as two.
std::size_t InputField::CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) count += IsContinuation(c) ? 0 : 1;
    return count;
}

void InputField::Set(std::string text, bool notify) {
    if (characterLimit_ > 0 && CountCharacters(text) > static_cast<std::size_t>(characterLimit_)) {
        // The view points into text itself, so it is copied to a new string before being assigned
        // back.
        text = std::string(FirstCharacters(text, static_cast<std::size_t>(characterLimit_)));
    }
    // Compared after trimming, so typing past the limit raises no change event.
    if (text == text_) return;
    text_ = std::move(text);
    Refresh();
    if (notify) onValueChanged_.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // Runs the current text through Set again, which shortens it and notifies listeners if the new
    // limit is lower.
    Set(text_, true);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    Refresh();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    Refresh();
}

void InputField::Refresh() const {
    if (Text* shown = textComponent_.Get()) shown->SetText(text_);
    if (Graphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (IsUsable()) focused_ = true;
}

void InputField::DeactivateInputField() {
    // Lets several callers end the same edit while the event fires once. Focus is cleared before
    // the event, so a listener calling back in returns here.
    if (!focused_) return;
    focused_ = false;
    onEndEdit_.Invoke(text_);
}

void InputField::SendText(std::string_view utf8) {
    if (!focused_ || readOnly_ || utf8.empty()) return;
    std::string typed;
    // Line breaks end a single-line edit instead of entering the text.
    for (char c : utf8) {
        if (c == '\n' || c == '\r') {
            // Text before the break is kept and the rest dropped: "ab\ncd" adds "ab" and ends the
            // edit.
            Set(text_ + typed, true);
            SendReturn();
            return;
        }
        typed += c;
    }
    Set(text_ + typed, true);
}

void InputField::SendBackspace() {
    if (!focused_ || readOnly_ || text_.empty()) return;
    // Steps back over continuation bytes to remove a whole character: "aé" is 3 bytes and is cut
    // to 1.
    std::size_t end = text_.size() - 1;
    while (end > 0 && IsContinuation(text_[end])) --end;
    Set(text_.substr(0, end), true);
}

void InputField::SendReturn() { DeactivateInputField(); }

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
    if (focused_) {
        DeactivateInputField();
    } else {
        ActivateInputField();
    }
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::Update() {
    Input* input = focused_ ? Input::Current() : nullptr;
    if (!input) return;
    // Text goes first so that characters arriving in the same frame as return are stored before
    // the edit ends. If the text itself holds a line break, focus is already gone and the key
    // checks below have no effect.
    if (!input->InputString().empty()) SendText(input->InputString());
    if (input->GetKeyDown("backspace")) SendBackspace();
    if (input->GetKeyDown("return") || input->GetKeyDown("enter")) SendReturn();
}

void InputField::OnDisable() {
    // Ends the edit first, so listeners get the final text before the base class handles the
    // disabling.
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine
