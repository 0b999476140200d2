#pragma once

#include <optional>

#include <SDL_events.h>

#include "engine/input/InputEvent.h"

namespace engine {

// The SDL back-end of input: turns one SDL event into an engine event. SDL window coordinates (top-left
// origin, Y down; touches normalised 0..1) become screen pixels from the bottom-left, Y up, for a screen
// of `width` x `height`. Mouse events SDL makes up from touches are dropped: the fingers arrive themselves.
class SdlInputTranslator {
public:
    static std::optional<InputEvent> Translate(const SDL_Event& event, int width, int height);
};

}  // namespace engine
