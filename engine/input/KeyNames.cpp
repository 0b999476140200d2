/*
 * Maps SDL key codes to the engine's key names and brings names to lower case. Letters and digits
 * come straight from their code, other keys from a small table, and a key found in neither gives
 * an empty name.
 */
#include "engine/input/KeyNames.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {

namespace {

// Table names must be in lower case, the form Normalize produces, or a normalised name would not
// equal them.
struct NamedKey {
    SDL_Keycode key;
    std::string_view name;
};

// Letters and digits are their own character; these are the rest.
constexpr std::array kNamedKeys{
    NamedKey{SDLK_ESCAPE, "escape"},
    NamedKey{SDLK_AC_BACK, "escape"},
    NamedKey{SDLK_RETURN, "return"},
    NamedKey{SDLK_KP_ENTER, "enter"},
    NamedKey{SDLK_SPACE, "space"},
    NamedKey{SDLK_BACKSPACE, "backspace"},
    NamedKey{SDLK_TAB, "tab"},
    NamedKey{SDLK_UP, "up"},
    NamedKey{SDLK_DOWN, "down"},
    NamedKey{SDLK_LEFT, "left"},
    NamedKey{SDLK_RIGHT, "right"},
    NamedKey{SDLK_LSHIFT, "left shift"},
    NamedKey{SDLK_RSHIFT, "right shift"},
    NamedKey{SDLK_LCTRL, "left ctrl"},
    NamedKey{SDLK_RCTRL, "right ctrl"},
    NamedKey{SDLK_DELETE, "delete"},
    NamedKey{SDLK_F1, "f1"},
    NamedKey{SDLK_F2, "f2"},
};

}  // namespace

std::string KeyNames::FromSdl(SDL_Keycode key) {
    // SDL's codes for these keys are their ASCII characters, so the cast alone gives "a" or "7".
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9))
        return std::string(1, static_cast<char>(key));
    for (const NamedKey& named : kNamedKeys) {
        if (named.key == key) return std::string(named.name);
    }
    return {};
}

std::string KeyNames::Normalize(std::string_view name) {
    std::string out(name);
    // tolower is undefined for negative values, which a plain char can hold for bytes above 127;
    // hence the cast to unsigned char first.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace engine
