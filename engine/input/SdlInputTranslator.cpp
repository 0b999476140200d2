/*
 * Handles one SDL event per call and keeps nothing between calls. The event type picks a case, the
 * small helpers above Translate fill in the fields that kind of event needs, and input the engine
 * has no use for comes back as nullopt. Mouse and finger positions go through the same Y flip, so
 * later code works in one coordinate system and tells the two apart by the source field.
 */
#include "engine/input/SdlInputTranslator.h"

#include "engine/input/KeyNames.h"

namespace engine {

namespace {

// Only Y changes: in a window 600 pixels high, y = 100 becomes 500 and y = 0 becomes 600.
Vector2 FromWindow(float x, float y, int height) { return {x, static_cast<float>(height) - y}; }

InputEvent Pointer(InputEvent::Kind kind, long long source, Vector2 position, int button = 0) {
    InputEvent out;
    out.kind = kind;
    out.source = source;
    out.position = position;
    out.button = button;
    return out;
}

InputEvent Plain(InputEvent::Kind kind) {
    InputEvent out;
    out.kind = kind;
    return out;
}

// SDL numbers the middle button 2 and the right one 3, so the value cannot be passed straight on.
// Other buttons, such as the side ones, give -1, which Translate drops.
int ButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

std::optional<InputEvent> SdlInputTranslator::Translate(const SDL_Event& event, int width, int height) {
    using Kind = InputEvent::Kind;
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return Pointer(Kind::PointerMove, InputEvent::kMouseSource,
                           FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), height));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = ButtonIndex(event.button.button);
            if (event.button.which == SDL_TOUCH_MOUSEID || button < 0) return std::nullopt;
            return Pointer(
                event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp, InputEvent::kMouseSource,
                FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y), height), button);
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            InputEvent out = Plain(Kind::Scroll);
            // With flipped scrolling SDL reports the amounts negated, so a y of -1 is turned back
            // into 1 here.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            out.scroll = {static_cast<float>(event.wheel.x) * flip, static_cast<float>(event.wheel.y) * flip};
            return out;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Kind kind = event.type == SDL_FINGERDOWN ? Kind::PointerDown
                              : event.type == SDL_FINGERUP ? Kind::PointerUp
                                                           : Kind::PointerMove;
            // The fraction is scaled to pixels before the flip: on an 800 x 600 screen, (0.25,
            // 0.25) becomes (200, 150) and then (200, 450).
            const Vector2 at = FromWindow(event.tfinger.x * static_cast<float>(width),
                                          event.tfinger.y * static_cast<float>(height), height);
            // Kept non-negative so a finger never reads as the mouse source.
            const long long source = static_cast<long long>(event.tfinger.fingerId) & 0x7fffffffffffLL;
            return Pointer(kind, source, at);
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key makes SDL repeat its key-down; dropping the repeats leaves one KeyDown
            // for each press.
            if (event.key.repeat) return std::nullopt;
            std::string name = KeyNames::FromSdl(event.key.keysym.sym);
            // A key without a name could not be told from any other, so it is dropped.
            if (name.empty()) return std::nullopt;
            InputEvent out = Plain(event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp);
            out.key = std::move(name);
            return out;
        }
        case SDL_TEXTINPUT: {
            InputEvent out = Plain(Kind::Text);
            // Here the key field holds the typed text in UTF-8, not the name of a key.
            out.key = event.text.text;
            return out;
        }
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    return Plain(Kind::FocusLost);
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    return Plain(Kind::FocusGained);
                case SDL_WINDOWEVENT_MINIMIZED:
                    return Plain(Kind::Minimized);
                case SDL_WINDOWEVENT_RESTORED:
                    return Plain(Kind::Restored);
                case SDL_WINDOWEVENT_CLOSE:
                    return Plain(Kind::CloseRequested);
                default:
                    return std::nullopt;
            }
        // By default SDL also sends this after the last window is closed, so one close can give
        // two CloseRequested events.
        case SDL_QUIT:
            return Plain(Kind::CloseRequested);
        default:
            return std::nullopt;
    }
}

}  // namespace engine
