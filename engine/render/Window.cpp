/*
 * Opens an SDL window together with its render surface and keeps a flag that says when the picture
 * must be drawn again. Open() builds the parts in order and the destructor takes them down in
 * reverse. In between, an event watch sets damaged_, which TakeDamage() reads and clears in one
 * step.
 */
#include "Window.h"

#include <SDL.h>

#include "SdlLibraries.h"
#include "engine/core/Log.h"

namespace engine {

Window::Window(SDL_Window* window, std::unique_ptr<RenderSurface> surface)
    : window_(window), surface_(std::move(surface)) {
    // SDL keeps this raw pointer, so the object must stay at its address until the destructor
    // removes the same callback and pointer pair.
    SDL_AddEventWatch(&Window::WatchEvents, this);
}

int Window::WatchEvents(void* self, SDL_Event* event) {
    auto* window = static_cast<Window*>(self);
    // A watch sees the events of the whole application, so those of other windows are passed over.
    // It may run on whichever thread adds the event, hence the atomic flag.
    if (event->type != SDL_WINDOWEVENT || event->window.windowID != SDL_GetWindowID(window->window_)) return 0;
    switch (event->window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            window->damaged_ = true;
            break;
        default:
            break;
    }
    return 0;
}

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height) {
    if (!SdlLibraries::EnsureVideo()) return nullptr;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!window) {
        Log::Error(std::string("window: cannot open: ") + SDL_GetError());
        return nullptr;
    }
    auto surface = RenderSurface::CreateForWindow(window);
    if (!surface) {
        // No Window owns the handle yet, so it has to be released by hand.
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return std::unique_ptr<Window>(new Window(window, std::move(surface)));
}

bool Window::ShowError(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

Window::~Window() {
    // The watch goes first because it uses window_, then the surface that draws into the window,
    // and the window last.
    SDL_DelEventWatch(&Window::WatchEvents, this);
    surface_.reset();
    SDL_DestroyWindow(window_);
}

int Window::Width() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(surface_->Native(), &w, &h);
    return w;
}

int Window::Height() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(surface_->Native(), &w, &h);
    return h;
}

void Window::Present() { SDL_RenderPresent(surface_->Native()); }

}  // namespace engine
