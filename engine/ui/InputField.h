#pragma once

#include <string>
#include <string_view>

#include "Selectable.h"
#include "Text.h"
#include "engine/core/Event.h"
#include "engine/events/IPointerClickHandler.h"
#include "engine/events/ISubmitHandler.h"

namespace engine {

class Graphic;
class Text;

// A single-line text entry. A click focuses it; while focused, typed text (SDL's UTF-8 text events, fed
// through SendText), backspace and return edit it. The character limit counts characters, not bytes
// (0: none). onValueChanged runs on every change of the text, onEndEdit when focus ends (return, submit,
// deselect). The text component shows the text; the placeholder shows while it is empty.
class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    InputField() = default;
    InputField(const InputField& other);

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool on) { readOnly_ = on; }
    Text* TextComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder);
    Event<std::string>& OnValueChanged() { return onValueChanged_; }
    Event<std::string>& OnEndEdit() { return onEndEdit_; }

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    // Keyboard input while focused (ignored otherwise or when read-only).
    void SendText(std::string_view utf8);
    void SendBackspace();
    void SendReturn();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    // Characters (UTF-8 code points) in `text`.
    static std::size_t CountCharacters(std::string_view text);

protected:
    void OnDisable() override;
    // While focused, takes the frame's typed text, backspace and return from Input.
    void Update() override;

private:
    void Set(std::string text, bool notify);
    void Refresh() const;

    std::string text_;
    int characterLimit_ = 0;
    bool readOnly_ = false;
    bool focused_ = false;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    Event<std::string> onValueChanged_;
    Event<std::string> onEndEdit_;
};

}  // namespace engine
