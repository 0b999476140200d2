#pragma once

#include <string>
#include <string_view>

#include <SDL_keycode.h>

namespace engine {

// Key names as code polls them ("escape", "return", "a", "up", "left"...), and the SDL keys behind them.
// Names compare without case. The Android back key reads as "escape", which is the app's back key.
class KeyNames {
public:
    // Empty for keys the engine does not name.
    static std::string FromSdl(SDL_Keycode key);
    static std::string Normalize(std::string_view name);
};

}  // namespace engine
