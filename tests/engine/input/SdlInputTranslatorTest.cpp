/*
 * Checks the static translation of one SDL event into at most one engine event, with no world or
 * window involved. Small builders zero an SDL event and set the fields a case needs, and two
 * tables pass the results through Translate for a fixed screen size. One table covers pointer
 * positions and sources, the other key names, window events and the events that must yield
 * nothing.
 */
#include "engine/input/SdlInputTranslator.h"

#include <gtest/gtest.h>

namespace {

using engine::InputEvent;
using engine::SdlInputTranslator;
using engine::Vector2;
using Kind = InputEvent::Kind;

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// The which field tells a real mouse from SDL_TOUCH_MOUSEID, the id SDL puts on mouse events it
// makes up from touches.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    e.button.button = button;
    return e;
}

// SDL reports fingers as fractions of the window from 0 to 1, unlike the mouse's pixels, with y
// counted down in both.
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID id) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.fingerId = id;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

SDL_Event Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

TEST(SdlInputTranslatorTest, PointersFlipToBottomLeftScreenPixels) {
    struct Case {
        const char* name;
        SDL_Event event;
        Kind kind;
        // Fingers keep their SDL id as source, while the mouse uses the reserved kMouseSource.
        long long source;
        Vector2 position;
    };
    // Both kinds of pointer end in the same pixel space: mouse y 10 becomes 600 - 10 = 590, and
    // the finger at (0.5, 0.25) becomes (0.5 * 800, 0.75 * 600) = (400, 450).
    const Case cases[] = {
        {"mouse down",
         MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10),
         Kind::PointerDown,
         InputEvent::kMouseSource,
         {10, 590}},
        {"mouse up at the bottom",
         MouseButton(SDL_MOUSEBUTTONUP, 0, 600),
         Kind::PointerUp,
         InputEvent::kMouseSource,
         {0, 0}},
        {"finger down at the top right", Finger(SDL_FINGERDOWN, 1.0f, 0.0f, 4), Kind::PointerDown, 4, {800, 600}},
        {"finger move in the middle", Finger(SDL_FINGERMOTION, 0.5f, 0.25f, 4), Kind::PointerMove, 4, {400, 450}},
        {"finger up", Finger(SDL_FINGERUP, 0.0f, 1.0f, 9), Kind::PointerUp, 9, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto out = SdlInputTranslator::Translate(c.event, kWidth, kHeight);
        ASSERT_TRUE(out);
        EXPECT_EQ(out->kind, c.kind);
        EXPECT_EQ(out->source, c.source);
        EXPECT_EQ(out->position, c.position);
    }
}

TEST(SdlInputTranslatorTest, KeysAndWindowEventsMapAndTheRestIsDropped) {
    struct Case {
        const char* name;
        SDL_Event event;
        // Empty when the event has to be dropped, in which case the key is not compared.
        std::optional<Kind> kind;
        std::string key;
    };
    // A mouse event made up from a touch is dropped because the finger event already reports that
    // press, and a key repeat because the key is merely still held.
    const Case cases[] = {
        {"escape", Key(SDL_KEYDOWN, SDLK_ESCAPE), Kind::KeyDown, "escape"},
        {"android back is escape", Key(SDL_KEYDOWN, SDLK_AC_BACK), Kind::KeyDown, "escape"},
        {"letter", Key(SDL_KEYUP, SDLK_u), Kind::KeyUp, "u"},
        {"arrow", Key(SDL_KEYDOWN, SDLK_LEFT), Kind::KeyDown, "left"},
        {"key repeat", Key(SDL_KEYDOWN, SDLK_a, 1), std::nullopt, ""},
        {"unnamed key", Key(SDL_KEYDOWN, SDLK_F12), std::nullopt, ""},
        {"focus lost", Window(SDL_WINDOWEVENT_FOCUS_LOST), Kind::FocusLost, ""},
        {"minimised", Window(SDL_WINDOWEVENT_MINIMIZED), Kind::Minimized, ""},
        {"close button", Window(SDL_WINDOWEVENT_CLOSE), Kind::CloseRequested, ""},
        {"moved window", Window(SDL_WINDOWEVENT_MOVED), std::nullopt, ""},
        {"mouse made up from a touch", MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID), std::nullopt, ""},
        {"side mouse button", MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_X1), std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto out = SdlInputTranslator::Translate(c.event, kWidth, kHeight);
        ASSERT_EQ(out.has_value(), c.kind.has_value());
        if (!out) continue;
        EXPECT_EQ(out->kind, *c.kind);
        EXPECT_EQ(out->key, c.key);
    }
    // Quitting the application and closing the window arrive as different SDL events but ask for
    // the same thing.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(SdlInputTranslator::Translate(quit, kWidth, kHeight)->kind, Kind::CloseRequested);
}

}  // namespace
