/*
 * Each starter runs inside a function-local static, so the first call does the work, concurrent
 * callers wait for it, and the answer is kept. That includes failure: it is logged once and not
 * tried again.
 */
#include "SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

bool SdlLibraries::EnsureVideo() {
    static const bool ready = [] {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(std::string("video: cannot start SDL video: ") + SDL_GetError());
            return false;
        }
        return true;
    }();
    return ready;
}

bool SdlLibraries::EnsureImage() {
    static const bool ready = [] {
        const int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
        // IMG_Init returns the formats available, so both bits are checked; PNG alone counts as
        // failure.
        if ((IMG_Init(wanted) & wanted) != wanted) {
            Log::Error(std::string("image: PNG/JPEG support missing: ") + IMG_GetError());
            return false;
        }
        return true;
    }();
    return ready;
}

bool SdlLibraries::EnsureFonts() {
    static const bool ready = [] {
        if (TTF_Init() != 0) {
            Log::Error(std::string("font: cannot start SDL_ttf: ") + TTF_GetError());
            return false;
        }
        return true;
    }();
    return ready;
}

}  // namespace engine
