#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace engine {

// One device happening in engine terms (screen pixels from the bottom-left, Y up; keys by name). SDL
// events and the injection API both become these, so tests and scripts take the same path as the devices.
struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        Scroll,
        KeyDown,
        KeyUp,
        Text,  // typed text (UTF-8) in `key`
        FocusLost,
        FocusGained,
        Minimized,
        Restored,
        CloseRequested,
    };

    // Pointer sources: the mouse, or a finger by the device's id.
    static constexpr long long kMouseSource = -1;

    Kind kind = Kind::PointerMove;
    long long source = kMouseSource;
    int button = 0;  // mouse button, 0 = left
    Vector2 position{};
    Vector2 scroll{};
    std::string key;  // normalised key name, or the typed text
};

}  // namespace engine
