#include "ui/scrolling/TextLength.h"

#include <string_view>

namespace {

// Characters, not bytes: a UTF-8 continuation byte starts no character.
int Characters(std::string_view text) {
    int count = 0;
    for (unsigned char byte : text) count += (byte & 0xC0) != 0x80;
    return count;
}

}  // namespace

int TextLength::LengthText() const { return TextComponent ? Characters(TextComponent->GetText()) : 0; }

int TextLength::LengthInputField() const { return InputComponent ? Characters(InputComponent->GetText()) : 0; }
