/*
 * Moves text through SDL's clipboard when a real video driver is running and through a string in
 * the object otherwise, choosing afresh at each call.
 */
#include "Clipboard.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace platform {
namespace {

// The dummy video driver has no clipboard of its own to share with other programs.
bool SystemClipboard() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "dummy" && std::string_view(driver) != "offscreen";
}

}  // namespace

Clipboard::Clipboard(engine::World& world) { calls_.SetClock(&world.GetClock()); }

void Clipboard::SetText(const std::string& text) {
    calls_.Record("SetText", {{"length", text.size()}});
    if (SystemClipboard()) {
        if (SDL_SetClipboardText(text.c_str()) == 0) return;
        engine::Log::Warning(std::string("[clipboard] the system clipboard refused the text: ") + SDL_GetError());
    }
    // Reached when there is no system clipboard, or when SDL refused the text.
    inProcess_ = text;
}

std::string Clipboard::GetText() {
    calls_.Record("GetText");
    if (SystemClipboard()) {
        if (char* text = SDL_GetClipboardText()) {
            // SDL allocates the text it returns, so it is copied first and then released with
            // SDL_free.
            std::string copy = text;
            SDL_free(text);
            return copy;
        }
    }
    return inProcess_;
}

}  // namespace platform
