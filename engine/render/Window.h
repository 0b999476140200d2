#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "RenderSurface.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

// A desktop window with an SDL renderer (hardware when there is one, else software).
class Window {
public:
    // nullptr and a log line without a display.
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height);
    // A desktop error box with one OK button, shown before any window; waits for OK. False where no box
    // can be shown (no display).
    static bool ShowError(const std::string& title, const std::string& text);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Native() const { return window_; }
    RenderSurface& Surface() { return *surface_; }
    // Drawable size in pixels.
    int Width() const;
    int Height() const;
    void Present();
    // Whether the window was uncovered, restored or resized since the last call: what it shows must be
    // drawn again.
    bool TakeDamage() { return damaged_.exchange(false); }

private:
    Window(SDL_Window* window, std::unique_ptr<RenderSurface> surface);
    static int WatchEvents(void* self, SDL_Event* event);

    SDL_Window* window_;
    std::unique_ptr<RenderSurface> surface_;
    std::atomic<bool> damaged_{true};
};

}  // namespace engine
